#pragma once

#include <optional>
#include <string_view>

namespace quorvane::inspect {

struct SpectrumPoint {
  double position = 0;
  double intensity = 0;
};

// A spectrum line read as numbers: exactly two decimal numbers (an optional sign, digits,
// an optional "." with digits, an optional exponent), separated and surrounded by blanks or
// other bytes of code 32 and below. Anything else, such as a decimal comma, a third value,
// "inf" or a value beyond the range of a double, gives no point.
std::optional<SpectrumPoint> ParseSpectrumLine(std::string_view line);

// One number in the syntax above, with nothing before or after it.
std::optional<double> ParseDecimalNumber(std::string_view text);

}  // namespace quorvane::inspect
