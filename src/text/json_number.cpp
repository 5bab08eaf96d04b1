/*
 * Writes a double as a JSON number from the shortest digits that std::to_chars finds. The digits
 * and the position of the point are taken out of its scientific form once, and both notations are
 * then built from them. The choice between the two compares computed lengths, so only the chosen
 * text is built. The sign is kept apart and put in front at the end.
 */
#include "text/json_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quorvane::text {
namespace {

// A finite, non-zero value as its shortest digits: value = 0.digits × 10^point.
struct ShortestDigits {
  bool negative = false;
  std::string digits;
  // 1500 is digits "15" with point 4, and 0.00015 is "15" with point -3.
  int point = 0;
};

ShortestDigits DigitsOf(double value) {
  std::array<char, 32> buffer{};
  // "-d.ddde-XX": the shortest digits that read back as the value.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific);
  std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  ShortestDigits shortest;
  shortest.negative = text.front() == '-';
  if (shortest.negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c != '.') shortest.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  const bool negative_exponent = exponent.front() == '-';
  exponent.remove_prefix(1);  // the sign
  int magnitude = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
  // The scientific form has its point after the first digit, while `point` counts from before it,
  // hence the 1 added.
  shortest.point = (negative_exponent ? -magnitude : magnitude) + 1;
  return shortest;
}

int DecimalDigitCount(int value) {
  int count = 1;
  for (; value >= 10; value /= 10) ++count;
  return count;
}

std::string Plain(const ShortestDigits& number) {
  const auto count = static_cast<int>(number.digits.size());
  // Point -3 with "15" gives "0." + "000" + "15".
  if (number.point <= 0) {
    return "0." + std::string(static_cast<std::size_t>(-number.point), '0') + number.digits;
  }
  // The point lies at or behind the last digit, so zeros fill the gap and no "." is written.
  if (number.point >= count) {
    return number.digits + std::string(static_cast<std::size_t>(number.point - count), '0');
  }
  const auto point = static_cast<std::size_t>(number.point);
  return number.digits.substr(0, point) + "." + number.digits.substr(point);
}

std::string WithExponent(const ShortestDigits& number) {
  // Appended piece by piece: GCC 12 at -O3 takes "." + a string's copy for overlapping copies.
  std::string text = number.digits.substr(0, 1);
  if (number.digits.size() > 1) {
    text += '.';
    text.append(number.digits, 1);
  }
  // Moving the point behind the first digit takes the 1 off again.
  const int exponent = number.point - 1;
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  // A double's decimal exponent has at most three digits, so the buffer cannot run out.
  std::array<char, 8> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
  return text.append(digits.data(), end);
}

// A double holds every whole number up to 2^53 exactly: these are written out in full, other
// numbers in the shorter notation.
bool PlainIsChosen(double value, const ShortestDigits& number) {
  constexpr double kLargestExactWholeNumber = 9'007'199'254'740'992.0;  // 2^53
  // Up to this bound the shortest digits padded with zeros are the exact whole number, so Plain()
  // loses nothing.
  if (std::trunc(value) == value && std::abs(value) <= kLargestExactWholeNumber) return true;
  const auto count = static_cast<int>(number.digits.size());
  // These lengths must match what Plain() and WithExponent() produce; the sign is left out because
  // it adds the same to both.
  const int plain_length = number.point <= 0       ? 2 - number.point + count
                           : number.point >= count ? number.point
                                                   : count + 1;
  const int exponent_length =
      count + (count > 1 ? 1 : 0) + 2 + std::max(2, DecimalDigitCount(std::abs(number.point - 1)));
  // 0.001 takes 5 characters either way and stays plain; 0.0001 takes 6 against 5 and becomes
  // 1e-04.
  return plain_length <= exponent_length;
}

}  // namespace

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // Negative zero compares equal to 0, so it is caught here as well.
  if (value == 0) return "0";
  const ShortestDigits number = DigitsOf(value);
  const std::string text = PlainIsChosen(value, number) ? Plain(number) : WithExponent(number);
  return number.negative ? "-" + text : text;
}

}  // namespace quorvane::text
