/*
 * Converts between doubles and decimal text with charconv, whose results do not depend on the
 * locale.
 */
#include "inspect/number_text.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace quorvane::inspect {

std::string ShortestText(double value) {
  // The longest shortest form of a double, such as -2.2250738585072014e-308, has 24 characters.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

double PowerOfTen(int exponent) {
  // Read from its decimal text, which the standard library reads correctly rounded.
  std::array<char, 16> text{'1', 'e'};
  const auto written = std::to_chars(text.data() + 2, text.data() + text.size(), exponent);
  double value = 0;
  const auto read = std::from_chars(text.data(), written.ptr, value);
  // from_chars leaves value unchanged here, so the exponent's sign decides: 400 gives infinity,
  // -400 gives 0.
  if (read.ec == std::errc::result_out_of_range) {
    return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace quorvane::inspect
