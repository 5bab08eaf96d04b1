#include "conversion/spectrum_arithmetic.h"

#include <cmath>

#include "conversion/arithmetic_errors.h"
#include "conversion/fixed_point_text.h"

namespace quorvane::conversion {
namespace {

constexpr int kPositionWidth = 7;
constexpr int kPositionDecimals = 2;
constexpr int kIntensityWidth = 7;
constexpr int kIntensityDecimals = 5;

// Values from 2^1024 - 2^970 on round to infinity when stored as a double.
bool TooLargeForDouble(long double value) {
  static const long double kLimit = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
  return std::fabs(value) >= kLimit;
}

}  // namespace

std::size_t SpectrumEntry(std::int64_t k) {
  if (k < 1 || k > static_cast<std::int64_t>(kSpectrumCapacity)) throw ERangeError();
  return static_cast<std::size_t>(k);
}

double StoreAsDouble(long double value) {
  if (TooLargeForDouble(value)) throw EOverflow();
  return static_cast<double>(value);
}

long double Divide(long double dividend, long double divisor) {
  if (divisor == 0 && !std::isnan(dividend)) {
    if (dividend == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  return dividend / divisor;
}

SpectrumPoint ReadSpectrumPoint(ScratchTextReader& file) {
  SpectrumPoint point;
  point.position = file.ReadNumber();
  point.intensity = file.ReadNumber();
  file.SkipLine();
  return point;
}

double HighestValue(std::span<const double> values) {
  double highest = values.front();
  for (const double value : values.subspan(1)) {
    if (value > highest) highest = value;
  }
  return highest;
}

// The quotient stays extended: a huge one is written in exponent form rather than
// overflowing, since a double over the smallest double cannot leave the extended range.
void AppendNormalisedLine(std::string& out, double position, double intensity, double factor) {
  const long double normalised = Divide(intensity, factor);
  AppendFixedPointText(out, position, kPositionWidth, kPositionDecimals);
  out.append(2, ' ');
  AppendFixedPointText(out, normalised, kIntensityWidth, kIntensityDecimals);
}

}  // namespace quorvane::conversion
