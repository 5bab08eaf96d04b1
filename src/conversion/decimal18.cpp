#include "conversion/decimal18.h"

#include <cmath>
#include <optional>

#include "conversion/big_unsigned.h"
#include "conversion/fixed_point_text_formats.h"
#include "conversion/float_parts.h"
#include "conversion/scaled_decimal18.h"

namespace quorvane::conversion {
namespace {

// A carry out of the 18th digit adds a digit in front: 999...9.5 becomes 1000...0.
Decimal18 Carried(Decimal18 decimal) {
  if (decimal.digits == kPowersOfTen[kSignificantDigits]) {
    decimal.digits = kPowersOfTen[kSignificantDigits - 1];
    ++decimal.exponent;
  }
  return decimal;
}

// Most values fit in 128 bits and are converted without big numbers.
constexpr int kLargestFractionBits = 120;  // a fraction times 10 stays below 2^124
// A fraction of up to 67 bits times 10^17 (below 2^57) stays below 2^124.
constexpr int kLargestOneStepFractionBits = 67;

constexpr std::array<Uint128, 39> kPowersOfTen128 = [] {
  std::array<Uint128, 39> powers{};
  Uint128 power = 1;
  for (auto& p : powers) {
    p = power;
    if (&p != &powers.back()) power *= 10;
  }
  return powers;
}();

int DigitCount(Uint128 value) {
  int count = 1;
  while (count < 39 && value >= kPowersOfTen128[count]) ++count;
  return count;
}

Decimal18 IntegerDecimal18(Uint128 value) {
  const int length = DigitCount(value);
  if (length <= kSignificantDigits) {
    return {static_cast<std::uint64_t>(value) * kPowersOfTen[kSignificantDigits - length],
            length - 1};
  }
  const Uint128 divisor = kPowersOfTen128[length - kSignificantDigits];
  Decimal18 result{static_cast<std::uint64_t>(value / divisor), length - 1};
  if (2 * (value % divisor) >= divisor) ++result.digits;
  return Carried(result);
}

// The largest shift that keeps mantissa x 2^shift below 2^128: 63 for any 64-bit mantissa.
template <typename Mantissa>
int LargestIntegerShift(Mantissa mantissa) {
  if constexpr (sizeof(Mantissa) == 8) {
    return 63;
  } else {
    return 128 - BitWidth(mantissa);
  }
}

// mantissa / 2^fraction_bits, from its integer digits on into its fraction.
template <typename Mantissa>
Decimal18 FractionDecimal18(Mantissa mantissa, int fraction_bits) {
  constexpr int kMantissaBits = static_cast<int>(sizeof(Mantissa)) * 8;
  const Mantissa integer = fraction_bits >= kMantissaBits ? 0 : mantissa >> fraction_bits;
  const Uint128 one = Uint128{1} << fraction_bits;
  Uint128 fraction = Uint128{mantissa} & (one - 1);
  if (integer >= kPowersOfTen[kSignificantDigits]) {
    // 19 or more integer digits: the dropped ones are a whole number of units and the
    // fraction is less than one, so it cannot lift them to half of the last digit kept.
    return IntegerDecimal18(integer);
  }
  Decimal18 result;
  int wanted = kSignificantDigits;
  if (integer > 0) {
    result = {static_cast<std::uint64_t>(integer), DigitCount(integer) - 1};
    wanted -= result.exponent + 1;
  } else {
    result.exponent = -1;
    for (;;) {
      fraction *= 10;
      const auto digit = static_cast<std::uint64_t>(fraction >> fraction_bits);
      fraction &= one - 1;
      if (digit != 0) {
        result.digits = digit;
        break;
      }
      --result.exponent;
    }
    --wanted;
  }
  if (fraction_bits <= kLargestOneStepFractionBits) {
    // All remaining digits in one step: fraction x 10^wanted stays below 2^128.
    const Uint128 scaled = fraction * kPowersOfTen[wanted];
    result.digits =
        result.digits * kPowersOfTen[wanted] + static_cast<std::uint64_t>(scaled >> fraction_bits);
    fraction = scaled & (one - 1);
  } else {
    for (; wanted > 0; --wanted) {
      fraction *= 10;
      result.digits = result.digits * 10 + static_cast<std::uint64_t>(fraction >> fraction_bits);
      fraction &= one - 1;
    }
  }
  if (2 * fraction >= one) ++result.digits;
  return Carried(result);
}

// Numbers beyond 128 bits: exact digits from numerator / denominator, one at a time.
template <typename Mantissa>
Decimal18 ExactDecimal18(Mantissa mantissa, int binary_exponent) {
  // mantissa x 2^binary_exponent / 10^decimal_exponent = numerator / denominator, in [1, 10).
  BigUnsigned numerator(mantissa);
  BigUnsigned denominator(std::uint64_t{1});
  if (binary_exponent > 0) numerator.ShiftLeft(binary_exponent);
  if (binary_exponent < 0) denominator.ShiftLeft(-binary_exponent);
  const int highest_bit = binary_exponent + BitWidth(mantissa) - 1;
  // The estimate is the true exponent or one below it; both ways are corrected all the same.
  int decimal_exponent = static_cast<int>(std::floor(highest_bit * 0.30102999566398119521));
  if (decimal_exponent > 0) denominator.MultiplyPowerOfTen(decimal_exponent);
  if (decimal_exponent < 0) numerator.MultiplyPowerOfTen(-decimal_exponent);
  if (numerator.Compare(denominator) < 0) {
    numerator.MultiplySmall(10);
    --decimal_exponent;
  }
  BigUnsigned ten_denominators(denominator);
  ten_denominators.MultiplySmall(10);
  const bool estimate_low = numerator.Compare(ten_denominators) >= 0;
  const BigUnsigned& unit = estimate_low ? ten_denominators : denominator;
  if (estimate_low) ++decimal_exponent;

  Decimal18 result{0, decimal_exponent};
  for (int i = 0; i < kSignificantDigits; ++i) {
    if (i > 0) numerator.MultiplySmall(10);
    result.digits = result.digits * 10 + numerator.TakeDigit(unit);
  }
  numerator.ShiftLeft(1);
  if (numerator.Compare(unit) >= 0) ++result.digits;
  return Carried(result);
}

// mantissa x 2^binary_exponent, for a mantissa of up to 64 bits or of up to 128 bits.
template <typename Mantissa>
Decimal18 Decimal18Of(Mantissa mantissa, int binary_exponent) {
  const int trailing_zeros = TrailingZeros(mantissa);
  mantissa >>= trailing_zeros;
  binary_exponent += trailing_zeros;
  if constexpr (sizeof(Mantissa) == 8) {
    // Below 2^59 the digits come from 64-bit steps; from there on, and for fractions too
    // long for them, a multiplication does it without dividing, unless the value is too
    // close to a tie to tell.
    const int top_bit = binary_exponent + BitWidth(mantissa) - 1;
    if (top_bit >= 59 || binary_exponent < -kLargestFractionBits) {
      if (const std::optional<Decimal18> scaled = ScaledDecimal18(mantissa, binary_exponent)) {
        return *scaled;
      }
    }
  }
  if (binary_exponent >= 0 && binary_exponent <= LargestIntegerShift(mantissa)) {
    return IntegerDecimal18(Uint128{mantissa} << binary_exponent);
  }
  if (binary_exponent < 0 && -binary_exponent <= kLargestFractionBits) {
    return FractionDecimal18(mantissa, -binary_exponent);
  }
  return ExactDecimal18(mantissa, binary_exponent);
}

}  // namespace

Decimal18 ToDecimal18(long double magnitude) {
  if (magnitude == 0) return {};
  const auto [mantissa, binary_exponent] = DecomposeLongDouble(magnitude);
  return Decimal18Of(mantissa, binary_exponent);
}

Decimal18 Binary64ToDecimal18(double magnitude) {
  if (magnitude == 0) return {};
  const auto [mantissa, binary_exponent] = DecomposeInterchange<53>(magnitude);
  return Decimal18Of(mantissa, binary_exponent);
}

#if defined(__SIZEOF_FLOAT128__)
Decimal18 Binary128ToDecimal18(Binary128 magnitude) {
  if (magnitude == 0) return {};
  const auto [mantissa, binary_exponent] = DecomposeInterchange<113>(magnitude);
  return Decimal18Of(mantissa, binary_exponent);
}
#endif

}  // namespace quorvane::conversion
