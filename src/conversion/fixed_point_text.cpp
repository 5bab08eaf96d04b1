#include "conversion/fixed_point_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>

#include "conversion/decimal18.h"

namespace quorvane::conversion {
namespace {

constexpr int kExponentFormFrom = 36;  // decimal exponent from which the exponent form is used

// Room for `size` more characters at the end of `out`, right-aligned in a field of `width`
// (blanks written before them); returns where the characters go.
char* MakeRoom(std::string& out, std::size_t size, int width) {
  const std::size_t fill = static_cast<std::size_t>(std::max(width, 0));
  const std::size_t blanks = size < fill ? fill - size : 0;
  const std::size_t start = out.size();
  out.resize(start + blanks + size);
  char* const at = out.data() + start;
  std::memset(at, ' ', blanks);
  return at + blanks;
}

void AppendRightAligned(std::string& out, std::string_view text, int width) {
  std::memcpy(MakeRoom(out, text.size(), width), text.data(), text.size());
}

// " 1.0E+0036": two significant digits, rounded half away from zero from the 18 kept.
void AppendExponentForm(std::string& out, bool negative, Decimal18 decimal, int width) {
  std::uint64_t two_digits = decimal.digits / kPowersOfTen[16];
  if ((decimal.digits / kPowersOfTen[15]) % 10 >= 5) ++two_digits;
  int exponent = decimal.exponent;
  if (two_digits == 100) {
    two_digits = 10;
    ++exponent;
  }
  const int magnitude = exponent < 0 ? -exponent : exponent;
  const char text[] = {
      negative ? '-' : ' ',
      static_cast<char>('0' + two_digits / 10),
      '.',
      static_cast<char>('0' + two_digits % 10),
      'E',
      exponent < 0 ? '-' : '+',
      static_cast<char>('0' + magnitude / 1000 % 10),
      static_cast<char>('0' + magnitude / 100 % 10),
      static_cast<char>('0' + magnitude / 10 % 10),
      static_cast<char>('0' + magnitude % 10),
  };
  AppendRightAligned(out, std::string_view(text, sizeof text), width);
}

// The fixed form, right-aligned, written in place at the end of `out`.
void AppendFixedForm(std::string& out, bool negative, Decimal18 decimal, int decimals, int width) {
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
    if (dropped <= kSignificantDigits) {
      units = decimal.digits / kPowersOfTen[dropped];
      if ((decimal.digits / kPowersOfTen[dropped - 1]) % 10 >= 5) ++units;
    }
  }
  char digits[20];
  const auto digits_end = std::to_chars(std::begin(digits), std::end(digits), units).ptr;
  const auto digit_count = static_cast<std::size_t>(digits_end - digits);

  const auto point = static_cast<std::size_t>(decimals);
  // At least one integer digit: "0.50" rather than ".50".
  const std::size_t leading = digit_count + zeros <= point ? point + 1 - digit_count - zeros : 0;
  const std::size_t all = leading + digit_count + zeros;
  const std::size_t size = (negative ? 1 : 0) + all + (point > 0 ? 1 : 0);
  char* at = MakeRoom(out, size, width);
  if (negative) *at++ = '-';
  // The digits first, then the last `point` of them move up one place for the point.
  std::memset(at, '0', leading);
  at += leading;
  std::memcpy(at, digits, digit_count);
  at += digit_count;
  std::memset(at, '0', zeros);
  at += zeros;
  if (point > 0) {
    std::memmove(at - point + 1, at - point, point);
    at[-static_cast<std::ptrdiff_t>(point)] = '.';
  }
}

}  // namespace

void AppendFixedPointText(std::string& out, long double value, int width, int decimals) {
  if (std::isnan(value)) return AppendRightAligned(out, "Nan", width);
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return AppendRightAligned(out, negative ? "-Inf" : "+Inf", width);
  const Decimal18 decimal = ToDecimal18(std::fabs(value));
  if (decimal.digits != 0 && decimal.exponent >= kExponentFormFrom) {
    return AppendExponentForm(out, negative, decimal, width);
  }
  AppendFixedForm(out, negative, decimal, decimals, width);
}

std::string FixedPointText(long double value, int width, int decimals) {
  std::string text;
  AppendFixedPointText(text, value, width, decimals);
  return text;
}

}  // namespace quorvane::conversion
