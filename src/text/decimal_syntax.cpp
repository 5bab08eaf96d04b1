/*
 * Splits a decimal number into its parts and converts them to a floating value in two separate
 * steps. The scan checks the whole syntax first, so the conversion can hand the text to a
 * from_chars function without meeting forms the syntax excludes. A long double first tries the
 * short-decimal route and falls back to the general one when that gives nothing. Range errors are
 * told apart by the number's decimal magnitude.
 */
#include "text/decimal_syntax.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

#include "text/long_double_chars.h"
#include "text/short_decimal.h"

namespace quorvane::text {
namespace {

// Exponents are read exactly up to here and then held, so that no digit string can wrap them.
constexpr std::int64_t kExponentHold = 1'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits from `at`; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

// Without a sign, `negative` keeps the caller's value, so it must be set beforehand.
bool SkipSign(std::string_view text, std::size_t& at, bool& negative) {
  if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return false;
  negative = text[at++] == '-';
  return true;
}

}  // namespace

std::optional<DecimalNumber> ScanDecimal(std::string_view text) {
  DecimalNumber number;
  std::size_t at = 0;
  SkipSign(text, at, number.negative);
  const std::size_t mantissa_start = at;
  std::size_t digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    number.fraction_digits = SkipDigits(text, at);
    digits += number.fraction_digits;
  }
  // The digits on both sides of the point are counted together, so "5." and ".5" pass while "."
  // and "" do not.
  if (digits == 0) return std::nullopt;
  number.mantissa = text.substr(mantissa_start, at - mantissa_start);
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool exponent_negative = false;
    SkipSign(text, at, exponent_negative);
    const std::size_t digits_start = at;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      // Once the value reaches the hold, later digits are checked but not added: "12345678" stays
      // at 1234567, and the value remains below ten million.
      if (number.exponent < kExponentHold)
        number.exponent = number.exponent * 10 + (text[at] - '0');
    }
    // "1e" and "1e+" are refused as a whole, not read as 1.
    if (at == digits_start) return std::nullopt;
    if (exponent_negative) number.exponent = -number.exponent;
  }
  if (at != text.size()) return std::nullopt;
  number.unsigned_text = text.substr(mantissa_start);
  return number;
}

std::int64_t DecimalMagnitude(const DecimalNumber& number) {
  std::int64_t integer_digits = 0;
  std::int64_t leading_fraction_zeros = 0;
  bool in_fraction = false;
  bool seen_significant = false;
  for (char c : number.mantissa) {
    if (c == '.') {
      in_fraction = true;
    } else if (!in_fraction) {
      if (c != '0' || seen_significant) {
        seen_significant = true;
        ++integer_digits;
      }
    } else if (!seen_significant) {
      if (c != '0') {
        seen_significant = true;
      } else {
        ++leading_fraction_zeros;
      }
    }
  }
  // "123.4" has 3 integer digits and gives 2; "0.05" has one zero after the point and gives -2.
  const std::int64_t position =
      integer_digits > 0 ? integer_digits - 1 : -(leading_fraction_zeros + 1);
  return position + number.exponent;
}

template <typename Float>
std::optional<Float> DecimalValue(const DecimalNumber& number, DecimalUnderflow underflow) {
  if constexpr (std::is_same_v<Float, long double>) {
    // The numbers of a spectrum line, without the C library and its locale.
    if (const std::optional<long double> magnitude = ShortDecimalMagnitude(number)) {
      return number.negative ? -*magnitude : *magnitude;
    }
  }
  // from_chars takes no "+"; the sign is applied afterwards, which rounds alike.
  const std::string_view text = number.unsigned_text;
  Float value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = [&] {
    if constexpr (std::is_same_v<Float, long double>) {
      return LongDoubleFromChars(text.data(), last, value);
    } else {
      return std::from_chars(text.data(), last, value);
    }
  }();
  if (error == std::errc::result_out_of_range) {
    // The same error reports both ends of the range. For a double, "1e400" has magnitude 400 and
    // is too large; "1e-400" has -400 and is too small.
    if (underflow == DecimalUnderflow::kIsRejected || DecimalMagnitude(number) >= 0) {
      return std::nullopt;
    }
    value = 0;
  } else if (error != std::errc() || end != last || !std::isfinite(value)) {
    return std::nullopt;
  }
  // Negating also gives a number that underflowed its sign: "-1e-400" as a double becomes -0.0.
  return number.negative ? -value : value;
}

// The header declares these two instances extern, so they must be generated here; another type
// would need its own line.
template std::optional<double> DecimalValue<double>(const DecimalNumber&, DecimalUnderflow);
template std::optional<long double> DecimalValue<long double>(const DecimalNumber&,
                                                              DecimalUnderflow);

}  // namespace quorvane::text
