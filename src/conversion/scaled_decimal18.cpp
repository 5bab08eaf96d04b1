#include "conversion/scaled_decimal18.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

#include "conversion/big_unsigned.h"

namespace quorvane::conversion {
namespace {

// mantissa x 2^exponent with the mantissa's top bit set.
struct WideNumber {
  Uint128 mantissa;
  int exponent;
};

// The top 128 bits of the product, cut (never rounded up), so that every power made from
// these stays below the true one: an error of less than 2^-127 of the value per product.
constexpr WideNumber Multiply(WideNumber a, WideNumber b) {
  const auto a_high = static_cast<std::uint64_t>(a.mantissa >> 64);
  const auto a_low = static_cast<std::uint64_t>(a.mantissa);
  const auto b_high = static_cast<std::uint64_t>(b.mantissa >> 64);
  const auto b_low = static_cast<std::uint64_t>(b.mantissa);
  const Uint128 low_low = Uint128{a_low} * b_low;
  const Uint128 high_low = Uint128{a_high} * b_low;
  const Uint128 low_high = Uint128{a_low} * b_high;
  const Uint128 middle =
      (low_low >> 64) + static_cast<std::uint64_t>(high_low) + static_cast<std::uint64_t>(low_high);
  Uint128 high = Uint128{a_high} * b_high + (high_low >> 64) + (low_high >> 64) + (middle >> 64);
  int exponent = a.exponent + b.exponent + 128;
  if (high >> 127 == 0) {
    high = (high << 1) | static_cast<std::uint64_t>(static_cast<std::uint64_t>(middle) >> 63);
    --exponent;
  }
  return {high, exponent};
}

constexpr WideNumber Normalised(Uint128 value) {
  int exponent = 0;
  while (value >> 127 == 0) {
    value <<= 1;
    --exponent;
  }
  return {value, exponent};
}

// 10^k = 10^(kStep x j) x 10^a for 0 <= a < kStep. The small powers are exact; the large
// ones are made by multiplying step after step from 10^kStep, which is exact, and 10^-kStep,
// squared from 0.1 cut to 128 bits. Each product adds less than 2^-127 to the relative error,
// each squaring doubles it: 10^-kStep is low by less than 63 x 2^-127, so the furthest
// negative power is low by less than 160 x 64 x 2^-127 < 2^-113, and with its small power
// less than 2^-112.
constexpr int kStep = 32;
constexpr int kLargeSteps = 160;  // 10^-5120 to 10^5120: beyond every extended value's scale

constexpr std::array<WideNumber, kStep> kSmallPowers = [] {
  std::array<WideNumber, kStep> powers{};
  Uint128 power = 1;
  for (auto& p : powers) {
    p = Normalised(power);
    power *= 10;
  }
  return powers;
}();

constexpr std::array<WideNumber, 2 * kLargeSteps + 1> kLargePowers = [] {
  std::array<WideNumber, 2 * kLargeSteps + 1> powers{};
  Uint128 ten_to_the_step = 1;
  for (int i = 0; i < kStep; ++i) ten_to_the_step *= 10;
  // 0.1 = 0.000110011001100...: 0xCCCC...CCCC x 2^-131, cut after 128 bits.
  WideNumber tenth{~Uint128{0} / 5 * 4, -131};
  for (int squares = 1; squares < kStep; squares *= 2) tenth = Multiply(tenth, tenth);
  const WideNumber up = Normalised(ten_to_the_step);
  constexpr auto kOne = static_cast<std::size_t>(kLargeSteps);  // where 10^0 stands
  powers[kOne] = Normalised(1);
  for (std::size_t j = 1; j <= kOne; ++j) {
    powers[kOne + j] = Multiply(powers[kOne + j - 1], up);
    powers[kOne - j] = Multiply(powers[kOne - j + 1], tenth);
  }
  return powers;
}();

// 10^k to 128 bits, low by less than 2^-112 of it; nothing beyond the tables.
std::optional<WideNumber> PowerOfTen(int k) {
  const int step = k >= 0 ? k / kStep : -((-k + kStep - 1) / kStep);
  const int small = k - step * kStep;
  if (step < -kLargeSteps || step > kLargeSteps) return std::nullopt;
  return Multiply(kLargePowers[static_cast<std::size_t>(step + kLargeSteps)],
                  kSmallPowers[static_cast<std::size_t>(small)]);
}

// How close to a tie the scaled value may come before the digits are left to the exact way:
// 2^-44, where the power's error moves a value below 10^19 by less than 2^-48.
constexpr int kDoubtBits = 44;

}  // namespace

std::optional<Decimal18> ScaledDecimal18(std::uint64_t mantissa, int binary_exponent) {
  const int leading_zeros = std::countl_zero(mantissa);
  mantissa <<= leading_zeros;
  binary_exponent -= leading_zeros;
  // The value is at least 2^(binary_exponent + 63); the estimate is its decimal exponent or
  // one below it.
  int decimal_exponent =
      static_cast<int>(std::floor((binary_exponent + 63) * 0.30102999566398119521));
  for (int attempt = 0; attempt < 2; ++attempt, ++decimal_exponent) {
    // value x 10^(17 - decimal_exponent) lies in [10^17, 10^18) for the right exponent.
    const std::optional<WideNumber> power = PowerOfTen(kSignificantDigits - 1 - decimal_exponent);
    if (!power) return std::nullopt;
    // The top 128 bits of the 192-bit product: the scaled value with `fraction_bits` bits
    // after the point.
    const Uint128 low = Uint128{mantissa} * static_cast<std::uint64_t>(power->mantissa);
    const Uint128 scaled =
        Uint128{mantissa} * static_cast<std::uint64_t>(power->mantissa >> 64) + (low >> 64);
    const int fraction_bits = -(binary_exponent + power->exponent + 64);
    if (fraction_bits <= kDoubtBits || fraction_bits >= 100) return std::nullopt;
    const Uint128 integer = scaled >> fraction_bits;
    const Uint128 fraction = scaled & ((Uint128{1} << fraction_bits) - 1);
    if (integer >= kPowersOfTen[kSignificantDigits]) continue;  // the exponent was one low
    if (integer < kPowersOfTen[kSignificantDigits - 1]) return std::nullopt;
    const Uint128 half = Uint128{1} << (fraction_bits - 1);
    const Uint128 doubt = Uint128{1} << (fraction_bits - kDoubtBits);
    if (fraction + doubt >= half && fraction <= half + doubt) return std::nullopt;
    Decimal18 result{static_cast<std::uint64_t>(integer), decimal_exponent};
    if (fraction > half) ++result.digits;
    if (result.digits == kPowersOfTen[kSignificantDigits]) {
      result = {kPowersOfTen[kSignificantDigits - 1], decimal_exponent + 1};
    }
    return result;
  }
  return std::nullopt;
}

}  // namespace quorvane::conversion
