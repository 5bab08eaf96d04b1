#include "text/short_decimal.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace quorvane::text {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::int64_t kMaxSignificantDigits = 19;  // below 2^64
// 10^e is 5^e x 2^e; the power of two only moves the binary exponent. 5^27 is below 2^63, so
// 19 digits times it fit in 128 bits; 5^26 is below 2^61, which leaves a quotient of at
// least 66 bits from a 127-bit dividend.
constexpr std::int64_t kLargestExponent = 27;
constexpr std::int64_t kSmallestExponent = -26;

constexpr std::array<std::uint64_t, kLargestExponent + 1> kPowersOfFive = [] {
  std::array<std::uint64_t, kLargestExponent + 1> powers{};
  std::uint64_t power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}();

// 5^-k to 128 bits for k = 1 to 26: mantissa x 2^exponent with the mantissa's top bit set,
// cut after 128 bits, so it is low by less than 2^-127 of the value.
struct Reciprocal {
  Uint128 mantissa = 0;
  int exponent = 0;
};

constexpr std::array<Reciprocal, -kSmallestExponent + 1> kReciprocalsOfFive = [] {
  std::array<Reciprocal, -kSmallestExponent + 1> reciprocals{};
  for (std::size_t k = 1; k < reciprocals.size(); ++k) {
    const std::uint64_t divisor = kPowersOfFive[k];
    // Long division of 1 by the divisor, bit by bit, from its first quotient bit on.
    Uint128 remainder = 1;
    int exponent = -127;
    for (; remainder < divisor; remainder <<= 1) --exponent;
    Uint128 quotient = 0;
    for (int bit = 0; bit < 128; ++bit, remainder <<= 1) {
      quotient <<= 1;
      if (remainder >= divisor) {
        quotient |= 1;
        remainder -= divisor;
      }
    }
    reciprocals[k] = {quotient, exponent};
  }
  return reciprocals;
}();

using LongDoubleLimits = std::numeric_limits<long double>;
constexpr bool kLongDoubleIsX87 = LongDoubleLimits::digits == 64 &&
                                  LongDoubleLimits::max_exponent == 16384 &&
                                  std::endian::native == std::endian::little;
constexpr int kX87ExponentBias = 16383;

// The number as digits x 10^exponent, its zeros in front and behind left out.
struct ScaledDigits {
  std::uint64_t digits = 0;
  std::int64_t exponent = 0;
};

std::optional<ScaledDigits> SignificantDigits(const DecimalNumber& number) {
  ScaledDigits scaled;
  std::int64_t count = 0;  // significant digits so far, the zeros held back among them
  std::int64_t zeros = 0;  // zeros after the last other digit, not yet in `digits`
  for (const char c : number.mantissa) {
    if (c == '.') continue;
    if (c == '0') {
      if (count > 0) {
        ++zeros;
        ++count;
      }
      continue;
    }
    if (++count > kMaxSignificantDigits) return std::nullopt;
    for (; zeros > 0; --zeros) scaled.digits *= 10;
    scaled.digits = scaled.digits * 10 + static_cast<std::uint64_t>(c - '0');
  }
  scaled.exponent = number.exponent - static_cast<std::int64_t>(number.fraction_digits) + zeros;
  return scaled;
}

int BitWidth(Uint128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + static_cast<int>(std::bit_width(high))
                   : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(value)));
}

// The x87 value of (units + a fraction that is not zero when `inexact`) x 2^binary_exponent,
// rounded to 64 significant bits, ties to even. `units` is not zero, and it has more than 64
// bits whenever `inexact` is set.
long double Rounded(Uint128 units, bool inexact, std::int64_t binary_exponent) {
  const int width = BitWidth(units);
  std::int64_t top = binary_exponent + width - 1;  // the power of two of the leading bit
  std::uint64_t mantissa = 0;
  if (width <= 64) {
    mantissa = static_cast<std::uint64_t>(units) << (64 - width);
  } else {
    const int dropped = width - 64;
    mantissa = static_cast<std::uint64_t>(units >> dropped);
    const Uint128 rest = units & ((Uint128{1} << dropped) - 1);
    const Uint128 half = Uint128{1} << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (mantissa & 1) != 0))) {
      if (++mantissa == 0) {
        mantissa = std::uint64_t{1} << 63;
        ++top;
      }
    }
  }
  // The x87 layout: the 64-bit mantissa with its leading bit, then the sign and the biased
  // exponent in 16 bits.
  const auto sign_and_exponent = static_cast<std::uint16_t>(top + kX87ExponentBias);
  unsigned char bytes[sizeof(long double) < 10 ? 10 : sizeof(long double)] = {};
  std::memcpy(bytes, &mantissa, sizeof mantissa);
  std::memcpy(bytes + sizeof mantissa, &sign_and_exponent, sizeof sign_and_exponent);
  long double value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// digits x 10^-k from the reciprocal of 5^k, without dividing: nothing where the reciprocal's
// error, a few units of the 128 bits kept, could change the rounding. A quotient is never an
// exact tie of the extended format (that would take digits of more than 64 bits), so any
// rounding the error leaves alone is the exact one.
std::optional<long double> ByReciprocal(std::uint64_t digits, std::int64_t k) {
  const Reciprocal inverse = kReciprocalsOfFive[static_cast<std::size_t>(k)];
  const int shift = std::countl_zero(digits);
  const std::uint64_t normalised = digits << shift;
  // The top 128 bits of the 192-bit product, at least 2^126.
  const Uint128 low = Uint128{normalised} * static_cast<std::uint64_t>(inverse.mantissa);
  const Uint128 units =
      Uint128{normalised} * static_cast<std::uint64_t>(inverse.mantissa >> 64) + (low >> 64);
  const int dropped = BitWidth(units) - 64;
  const Uint128 rest = units & ((Uint128{1} << dropped) - 1);
  const Uint128 half = Uint128{1} << (dropped - 1);
  constexpr Uint128 kDoubt = 4;
  if (rest + kDoubt >= half && rest <= half + kDoubt) return std::nullopt;
  return Rounded(units, true, 64 + inverse.exponent - shift - k);
}

}  // namespace

std::optional<long double> ShortDecimalMagnitude(const DecimalNumber& number) {
  if (!kLongDoubleIsX87) return std::nullopt;
  const std::optional<ScaledDigits> scaled = SignificantDigits(number);
  if (!scaled) return std::nullopt;
  const auto [digits, exponent] = *scaled;
  if (digits == 0) return 0.0L;
  if (exponent >= 0 && exponent <= kLargestExponent) {
    const Uint128 product = Uint128{digits} * kPowersOfFive[static_cast<std::size_t>(exponent)];
    return Rounded(product, false, exponent);
  }
  if (exponent < 0 && exponent >= kSmallestExponent) {
    if (const std::optional<long double> value = ByReciprocal(digits, -exponent)) return value;
    // digits / 5^k x 2^-k, the quotient taken from a dividend of 127 bits.
    const std::uint64_t divisor = kPowersOfFive[static_cast<std::size_t>(-exponent)];
    const int shift = 127 - static_cast<int>(std::bit_width(digits));
    const Uint128 dividend = Uint128{digits} << shift;
    return Rounded(dividend / divisor, dividend % divisor != 0, exponent - shift);
  }
  return std::nullopt;
}

}  // namespace quorvane::text
