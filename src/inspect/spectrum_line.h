#pragma once

#include <optional>
#include <string_view>

namespace quorvane::inspect {

struct SpectrumPoint {
  double position = 0;
  double intensity = 0;
  // The decimal exponent of each number's last written digit: -2 for "100.00", 0 for "100",
  // 2 for "1.5e3". Exports keep the precision that the record's text has.
  int position_exponent = 0;
  int intensity_exponent = 0;
};

// A spectrum line read as numbers: exactly two decimal numbers in the syntax that the
// scratch files are read with (text/decimal_syntax.h), separated and surrounded by blanks or
// other bytes of code 32 and below. Anything else, such as a decimal comma, a third value,
// "inf" or a value beyond the range of a double (too large or too small), gives no point.
std::optional<SpectrumPoint> ParseSpectrumLine(std::string_view line);

// One number in the syntax above, with nothing before or after it.
std::optional<double> ParseDecimalNumber(std::string_view text);

// The decimal exponent of the last digit of a number in the syntax above; 0 for a text that
// is not one.
int LastDigitExponent(std::string_view text);

}  // namespace quorvane::inspect
