// The second stage of a conversion: the spectrum lines are turned into numbers and back by
// way of three scratch text files, so the text formats decide the bytes of the new lines.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/scratch_text_file.h"
#include "conversion/spectrum_arithmetic.h"
#include "conversion/spectrum_forecast.h"
#include "platform/errors.h"

namespace quorvane::conversion {
namespace {

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void KeepUnscaledLines(ConversionState& state, std::int32_t count) {
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = SpectrumEntry(k);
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
    file.WriteLine(source.LineView(SpectrumEntry(k)));
  }
  file.Close();
}

// Numbers that convert but are too large for a double end the conversion with an overflow,
// as storing them in the double arrays would on the floating-point unit; they are checked
// after the line's pending I/O failure, so a bad number on the same line is reported first.
// Returns the forecast when the numbers came from it: the file read back holds the text it
// read, and nothing is pending that the first line would raise.
const SpectrumForecast* ReadLinesFile(ConversionContext& context, std::int32_t count) {
  auto& state = context.State();
  ScratchTextReader file = OpenScratchTextForReading(context.Folders().ScratchFile("D.txt"),
                                                     context.Io(), context.Buffers().text);
  const SpectrumForecast* forecast = context.Forecaster().Wait();
  if (forecast != nullptr && forecast->count == count && !context.Io().IsPending() &&
      file.Holds(forecast->lines_text)) {
    std::ranges::copy(forecast->positions, state.XValues.begin() + 1);
    std::ranges::copy(forecast->intensities, state.YValues.begin() + 1);
    return forecast;
  }
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = SpectrumEntry(k);
    const SpectrumPoint point = ReadSpectrumPoint(file);
    RaiseIfIoResultPending(context.Io());
    state.XValues[entry] = StoreAsDouble(point.position);
    state.YValues[entry] = StoreAsDouble(point.intensity);
  }
  return nullptr;
}

// YValues[1] is taken even without lines: it then holds what an earlier conversion left.
double HighestIntensity(const ConversionState& state, std::int32_t count) {
  const auto& y = state.YValues;
  if (count < 1) return y[SpectrumEntry(1)];
  SpectrumEntry(count);
  return HighestValue(std::span(y).subspan(1, static_cast<std::size_t>(count)));
}

void WriteNormalisedFile(ConversionContext& context, std::int32_t count,
                         const SpectrumForecast* forecast) {
  auto& state = context.State();
  ScratchTextWriter file(context.Folders().ScratchFile("Dnorm.txt"), context.Buffers().text);
  state.NormFactor = StoreAsDouble(Divide(state.YMax, state.Parameters.F2));
  state.ConvertedRecord.SetNormFactor(state.NormFactor);
  state.ConvertedRecord.ClearNormReserved();
  // The forecast's lines are these numbers' lines: its numbers are the ones read, and it
  // divided by the same divisor.
  if (forecast != nullptr && SameBits(forecast->divisor, state.Parameters.F2) &&
      SameBits(forecast->factor, state.NormFactor) && !context.Io().IsPending()) {
    file.Write(forecast->normalised_text);
    file.Close();
    return;
  }
  std::string line;  // one buffer for every line
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::size_t entry = SpectrumEntry(k);
    line.clear();
    AppendNormalisedLine(line, state.XValues[entry], state.YValues[entry], state.NormFactor);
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
    const std::size_t entry = SpectrumEntry(k);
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
  const SpectrumForecast* forecast = ReadLinesFile(context, count);
  state.YMax = HighestIntensity(state, count);
  WriteNormalisedFile(context, count, forecast);
  // The record's lines change from here on: the forecast, which reads them, is done with.
  context.Forecaster().End();
  ReadNormalisedFile(context, count);
}

}  // namespace quorvane::conversion
