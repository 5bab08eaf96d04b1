/*
 * Formats a double by letting std::to_chars round it to 15 significant digits, then rearranging
 * those digits by hand into plain or exponent form. Working from the rounded digits makes the
 * choice of form follow the rounded value: 999999999999999.9 becomes "1E15".
 */
#include "text/float_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorvane::text {

std::string FloatToTextWithSeparator(double value, std::string_view decimal_separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // Negative zero also lands here and loses its sign.
  if (value == 0) return "0";

  // Scientific form with 15 significant digits does the rounding: "d.dddddddddddddde+XX".
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const auto e = text.find('e');
  std::string digits;
  digits += text[0];
  digits += text.substr(2, e - 2);
  int exponent = 0;
  // std::from_chars accepts "-" but not "+", so a plus is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  // Position of the decimal point relative to the first digit.
  const int point = exponent + 1;
  // 0.0001 has point -3 and stays plain; 0.00001 has -4 and becomes "1E-5".
  if (point > 15 || point < -3) {
    out += digits[0];
    if (digits.size() > 1) {
      out += decimal_separator;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
  }
  if (point <= 0) {
    out += '0';
    out += decimal_separator;
    // For 0.0123 the point is -1, so one zero goes between the separator and "123".
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
    return out;
  }
  const auto integer_digits = static_cast<std::size_t>(point);
  // Trailing zeros were stripped earlier, so a whole number gets them back here: 1500 has digits
  // "15" and point 4.
  if (digits.size() <= integer_digits) {
    out += digits;
    out.append(integer_digits - digits.size(), '0');
    return out;
  }
  out += digits.substr(0, integer_digits);
  out += decimal_separator;
  out += digits.substr(integer_digits);
  return out;
}

}  // namespace quorvane::text
