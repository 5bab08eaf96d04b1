// The second stage of a conversion: the spectrum lines are turned into numbers and back by
// way of three scratch text files, so the text formats decide the bytes of the new lines.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "conversion/arithmetic_errors.h"
#include "conversion/conversion_context.h"
#include "conversion/fixed_point_text.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/scratch_text_file.h"
#include "platform/errors.h"

namespace quorvane::conversion {
namespace {

constexpr std::size_t kLineTextCapacity = 50;
constexpr int kPositionWidth = 7;
constexpr int kPositionDecimals = 2;
constexpr int kIntensityWidth = 7;
constexpr int kIntensityDecimals = 5;

// Every spectrum entry is numbered 1 to 10,000; any other number is a range error.
std::size_t Entry(std::int64_t k) {
  if (k < 1 || k > static_cast<std::int64_t>(kSpectrumCapacity)) throw ERangeError();
  return static_cast<std::size_t>(k);
}

// Values from 2^1024 - 2^970 on round to infinity when stored as a double.
bool TooLargeForDouble(long double value) {
  static const long double kLimit = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
  return std::fabs(value) >= kLimit;
}

// Stores an extended value in a double the way the floating-point unit does: overflow is an
// error, underflow and lost digits pass silently.
double StoreAsDouble(long double value) {
  if (TooLargeForDouble(value)) throw EOverflow();
  return static_cast<double>(value);
}

// Divides in extended precision with the failures the floating-point unit would raise. A
// not-a-number operand passes through quietly, as quiet NaNs do.
long double Divide(long double dividend, long double divisor) {
  if (divisor == 0 && !std::isnan(dividend)) {
    if (dividend == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  return dividend / divisor;
}

void KeepUnscaledLines(ConversionState& state, std::int32_t count) {
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = Entry(k);
    const auto line = state.SourceRecord.LineField(entry);
    std::ranges::copy(line, state.ConvertedRecord.UnscaledLineField(entry).begin());
  }
}

void WriteLineCountFile(ConversionContext& context, std::int32_t count) {
  ScratchTextWriter file(context.Folders().ScratchFile("N.txt"), context.Buffers().text);
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), count).ptr;
  file.WriteLine(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  file.Close();
}

void WriteLinesFile(ConversionContext& context, std::int32_t count) {
  const auto& source = context.State().SourceRecord;
  ScratchTextWriter file(context.Folders().ScratchFile("D.txt"), context.Buffers().text);
  for (std::int64_t k = 1; k <= count; ++k) {
    file.WriteLine(source.LineView(Entry(k)));
  }
  file.Close();
}

// Numbers that convert but are too large for a double end the conversion with an overflow,
// as storing them in the double arrays would on the floating-point unit; they are checked
// after the line's pending I/O failure, so a bad number on the same line is reported first.
void ReadLinesFile(ConversionContext& context, std::int32_t count) {
  auto& state = context.State();
  ScratchTextReader file = OpenScratchTextForReading(context.Folders().ScratchFile("D.txt"),
                                                     context.Io(), context.Buffers().text);
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = Entry(k);
    const long double position = file.ReadNumber();
    const long double intensity = file.ReadNumber();
    file.SkipLine();
    RaiseIfIoResultPending(context.Io());
    state.XValues[entry] = StoreAsDouble(position);
    state.YValues[entry] = StoreAsDouble(intensity);
  }
}

// YValues[1] is taken even without lines: it then holds what an earlier conversion left.
double HighestIntensity(const ConversionState& state, std::int32_t count) {
  const auto& y = state.YValues;
  double highest = y[Entry(1)];
  for (std::int64_t k = 2; k <= count; ++k) {
    if (y[Entry(k)] > highest) highest = y[Entry(k)];
  }
  return highest;
}

// The quotient stays extended: a huge one is written in exponent form rather than
// overflowing, since a double over the smallest double cannot leave the extended range.
void WriteNormalisedFile(ConversionContext& context, std::int32_t count) {
  auto& state = context.State();
  ScratchTextWriter file(context.Folders().ScratchFile("Dnorm.txt"), context.Buffers().text);
  state.NormFactor = StoreAsDouble(Divide(state.YMax, state.Parameters.F2));
  state.ConvertedRecord.SetNormFactor(state.NormFactor);
  state.ConvertedRecord.ClearNormReserved();
  std::string line;  // one buffer for every line
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = Entry(k);
    const long double intensity = Divide(state.YValues[entry], state.NormFactor);
    line.clear();
    AppendFixedPointText(line, state.XValues[entry], kPositionWidth, kPositionDecimals);
    line.append(2, ' ');
    AppendFixedPointText(line, intensity, kIntensityWidth, kIntensityDecimals);
    file.WriteLine(line);
    RaiseIfIoResultPending(context.Io());
  }
  file.Close();
}

void ReadNormalisedFile(ConversionContext& context, std::int32_t count) {
  auto& source = context.State().SourceRecord;
  ScratchTextReader file = OpenScratchTextForReading(context.Folders().ScratchFile("Dnorm.txt"),
                                                     context.Io(), context.Buffers().text);
  std::string line;  // one buffer for every line
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = Entry(k);
    file.ReadLineInto(kLineTextCapacity, line);
    source.SetLine(entry, line);
    file.SkipLine();
    RaiseIfIoResultPending(context.Io());
  }
}

}  // namespace

void NormaliseSpectrum(ConversionContext& context) {
  auto& state = context.State();
  const std::int32_t count = state.SourceRecord.LineCount();
  KeepUnscaledLines(state, count);
  WriteLineCountFile(context, count);
  WriteLinesFile(context, count);
  ReadLinesFile(context, count);
  state.YMax = HighestIntensity(state, count);
  WriteNormalisedFile(context, count);
  ReadNormalisedFile(context, count);
}

}  // namespace quorvane::conversion
