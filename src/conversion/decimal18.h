#pragma once

#include <array>
#include <cstdint>

namespace quorvane::conversion {

// A value as 18 significant decimal digits: value = digits x 10^(exponent - 17), with digits
// from 10^17 to 10^18 - 1, or 0 for zero. The last digit is rounded half away from zero.
struct Decimal18 {
  std::uint64_t digits = 0;
  int exponent = 0;
};

inline constexpr int kSignificantDigits = 18;

// 10^0 to 10^18.
inline constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{};
  std::uint64_t power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// Exact conversion of a finite, non-negative extended value.
Decimal18 ToDecimal18(long double magnitude);

}  // namespace quorvane::conversion
