#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "conversion/conversion_state.h"
#include "conversion/scratch_text_reader.h"

namespace quorvane::conversion {

// The steps of the spectrum's normalisation that work on one line or one number, said once
// for the conversion and for the forecast that works them out ahead of it
// (spectrum_forecast.h), so that both give the same numbers and the same text.

// The most bytes of a spectrum line that the record holds.
inline constexpr std::size_t kLineTextCapacity = 50;

// Every spectrum entry is numbered 1 to 10,000; any other number is a range error.
std::size_t SpectrumEntry(std::int64_t k);

// Stores an extended value in a double the way the floating-point unit does: overflow is an
// error, underflow and lost digits pass silently.
double StoreAsDouble(long double value);

// Divides in extended precision with the failures the floating-point unit would raise. A
// not-a-number operand passes through quietly, as quiet NaNs do.
long double Divide(long double dividend, long double divisor);

// A line of the lines file as read back: its position and intensity, not yet stored.
struct SpectrumPoint {
  long double position = 0;
  long double intensity = 0;
};

// Reads the two numbers of a line and skips the rest of it; a number that does not convert
// leaves its code pending in `io`, which the caller raises.
SpectrumPoint ReadSpectrumPoint(ScratchTextReader& file);

// The highest of the values, the first one kept where others equal it (or are NaN).
double HighestValue(std::span<const double> values);

// The normalised file's line for a position and an intensity, its line end not included;
// raises the division's failures.
void AppendNormalisedLine(std::string& out, double position, double intensity, double factor);

}  // namespace quorvane::conversion
