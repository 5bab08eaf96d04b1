/*
 * Writes a floating-point value as a right-aligned decimal field. The value first becomes a
 * Decimal18, and from there on all rounding is integer arithmetic on its 18 digits, so binary
 * noise below them cannot turn a tie. The decimal exponent then chooses between the fixed form and
 * the exponent form, while not-a-number and infinities leave before the conversion, which takes
 * finite values only.
 */
#include "conversion/fixed_point_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "conversion/decimal18.h"

namespace quorvane::conversion {
namespace {

constexpr int kExponentFormFrom = 36;  // decimal exponent from which the exponent form is used

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// For digits 995 followed by 15 zeros, the first two give 99 and the third, 5, rounds them up to
// 100; that is written as 1.0 with the exponent raised by one.
std::string ExponentForm(bool negative, Decimal18 decimal) {
  // Two significant digits, rounded half away from zero from the 18 kept.
  std::uint64_t two_digits = decimal.digits / kPowersOfTen[16];
  if ((decimal.digits / kPowersOfTen[15]) % 10 >= 5) ++two_digits;
  int exponent = decimal.exponent;
  if (two_digits == 100) {
    two_digits = 10;
    ++exponent;
  }
  std::string text;
  text += negative ? '-' : ' ';
  text += static_cast<char>('0' + two_digits / 10);
  text += '.';
  text += static_cast<char>('0' + two_digits % 10);
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  for (int power = 1000; power > 0; power /= 10)
    text += static_cast<char>('0' + magnitude / power % 10);
  return text;
}

// The fixed form, right-aligned, built in one string without temporaries.
std::string FixedForm(bool negative, Decimal18 decimal, int decimals, int width) {
  // The value in units of 10^-decimals, rounded half away from zero: the digits of `units`
  // followed by `zeros` zeros.
  const int last_digit_power = decimal.exponent - (kSignificantDigits - 1) + decimals;
  std::uint64_t units = 0;
  std::size_t zeros = 0;
  if (decimal.digits != 0 && last_digit_power >= 0) {
    units = decimal.digits;
    zeros = static_cast<std::size_t>(last_digit_power);
  } else if (decimal.digits != 0) {
    const int dropped = -last_digit_power;
    // With 18 dropped, units starts at 0 and the first digit alone decides: 0.5 without decimals
    // gives 1. With more dropped the value is below a tenth of a unit and stays 0, which also
    // keeps the index inside kPowersOfTen.
    if (dropped <= kSignificantDigits) {
      units = decimal.digits / kPowersOfTen[dropped];
      if ((decimal.digits / kPowersOfTen[dropped - 1]) % 10 >= 5) ++units;
    }
  }
  char buffer[20];
  const auto end = std::to_chars(std::begin(buffer), std::end(buffer), units).ptr;
  const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));

  const auto point = static_cast<std::size_t>(decimals);
  // At least one integer digit: "0.50" rather than ".50".
  const std::size_t leading =
      digits.size() + zeros <= point ? point + 1 - digits.size() - zeros : 0;
  const std::size_t all = leading + digits.size() + zeros;
  const std::size_t size = (negative ? 1 : 0) + all + (point > 0 ? 1 : 0);
  const std::size_t fill = static_cast<std::size_t>(std::max(width, 0));
  std::string text;
  text.reserve(std::max(size, fill));
  if (size < fill) text.append(fill - size, ' ');
  if (negative) text += '-';
  std::size_t written = 0;
  const auto put = [&](char c) {
    // The point goes in front of the last `point` digits. With 2 decimals, units 5 gets two
    // leading zeros, and "005" comes out as "0.05".
    if (point > 0 && written == all - point) text += '.';
    text += c;
    ++written;
  };
  for (std::size_t i = 0; i < leading; ++i) put('0');
  for (const char c : digits) put(c);
  for (std::size_t i = 0; i < zeros; ++i) put('0');
  return text;
}

}  // namespace

std::string FixedPointText(long double value, int width, int decimals) {
  if (std::isnan(value)) return RightAligned("Nan", width);
  // The sign is taken here because the conversion below sees only the magnitude.
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return RightAligned(negative ? "-Inf" : "+Inf", width);
  const Decimal18 decimal = ToDecimal18(std::fabs(value));
  if (decimal.digits != 0 && decimal.exponent >= kExponentFormFrom) {
    return RightAligned(ExponentForm(negative, decimal), width);
  }
  return FixedForm(negative, decimal, decimals, width);
}

}  // namespace quorvane::conversion
