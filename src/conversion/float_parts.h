#pragma once

// A finite, non-negative floating-point value taken apart into mantissa x 2^exponent, for each
// layout that long double has on a supported platform, read from its bits.

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "conversion/big_unsigned.h"

namespace quorvane::conversion {

template <typename Mantissa>
struct Decomposed {
  Mantissa mantissa;
  int binary_exponent;
};

// The IEEE 754 binary interchange layout of `Digits` significant bits: a sign bit, the
// exponent biased by 2^(width - 1) - 1, then the mantissa without its leading bit, which is 1
// when the exponent field is not zero. Subnormals have the exponent of the smallest normal.
template <int Digits, typename Float>
auto DecomposeInterchange(Float magnitude) {
  constexpr int kBits = static_cast<int>(sizeof(Float)) * 8;
  constexpr int kFractionBits = Digits - 1;
  constexpr int kExponentBits = kBits - Digits;
  constexpr int kBias = (1 << (kExponentBits - 1)) - 1;
  static_assert(kBits == 64 || kBits == 128);
  using Bits = std::conditional_t<kBits == 64, std::uint64_t, Uint128>;
  using Mantissa = std::conditional_t<(Digits <= 64), std::uint64_t, Uint128>;
  const auto bits = std::bit_cast<Bits>(magnitude);
  const auto biased = static_cast<int>((bits >> kFractionBits) & ((Bits{1} << kExponentBits) - 1));
  auto mantissa = static_cast<Mantissa>(bits & ((Bits{1} << kFractionBits) - 1));
  if (biased != 0) mantissa |= Mantissa{1} << kFractionBits;
  return Decomposed<Mantissa>{mantissa, (biased == 0 ? 1 : biased) - kBias - kFractionBits};
}

// The x87 extended layout: a 64-bit mantissa with its integer bit, then a 15-bit exponent
// biased by 16383; read directly rather than through frexp and ldexp.
template <typename Float>
Decomposed<std::uint64_t> DecomposeX87(Float magnitude) {
  std::uint64_t mantissa = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&mantissa, &magnitude, sizeof mantissa);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&magnitude) + sizeof mantissa,
              sizeof sign_and_exponent);
  const int biased = sign_and_exponent & 0x7FFF;
  // Subnormals have the exponent of the smallest normal value.
  return {mantissa, (biased == 0 ? 1 : biased) - 16383 - 63};
}

// long double is the x87 extended format on x86 Linux, IEEE binary128 on aarch64 Linux and
// IEEE binary64 with MSVC.
using LongDoubleLimits = std::numeric_limits<long double>;
constexpr bool kLongDoubleIsX87 = LongDoubleLimits::digits == 64 &&
                                  LongDoubleLimits::max_exponent == 16384 &&
                                  std::endian::native == std::endian::little;
constexpr bool kLongDoubleIsInterchange =
    LongDoubleLimits::is_iec559 &&
    static_cast<int>(sizeof(long double)) * 8 ==
        LongDoubleLimits::digits +
            static_cast<int>(std::bit_width(unsigned{LongDoubleLimits::max_exponent}));
static_assert(kLongDoubleIsX87 || kLongDoubleIsInterchange,
              "long double must be the x87 extended format or an IEEE 754 binary format of 64 or "
              "128 bits");

template <typename Float>
auto DecomposeLongDouble(Float magnitude) {
  if constexpr (kLongDoubleIsX87) {
    return DecomposeX87(magnitude);
  } else {
    return DecomposeInterchange<LongDoubleLimits::digits>(magnitude);
  }
}

}  // namespace quorvane::conversion
