#pragma once

// The integers that exact decimal conversion works with: 128-bit ones and, beyond them, big
// ones.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "conversion/decimal18.h"

namespace quorvane::conversion {

__extension__ typedef unsigned __int128 Uint128;

// Bit operations on a mantissa of 64 or 128 bits.
template <typename Unsigned>
int BitWidth(Unsigned value) {
  if constexpr (sizeof(Unsigned) == 8) {
    return static_cast<int>(std::bit_width(value));
  } else {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high)
                                      : std::bit_width(static_cast<std::uint64_t>(value)));
  }
}

template <typename Unsigned>
int TrailingZeros(Unsigned value) {
  if constexpr (sizeof(Unsigned) == 8) {
    return std::countr_zero(value);
  } else {
    const auto low = static_cast<std::uint64_t>(value);
    return low != 0 ? std::countr_zero(low)
                    : 64 + std::countr_zero(static_cast<std::uint64_t>(value >> 64));
  }
}

// An unsigned integer large enough for any extended value scaled by a power of ten: the
// largest finite value and the smallest subnormal both need about 16,600 bits (the smallest
// subnormal of the 128-bit format, 2^-16494, a little more than that of the x87 format).
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
  }
  explicit BigUnsigned(Uint128 value) {
    for (; value != 0; value >>= 32) limbs_[size_++] = static_cast<std::uint32_t>(value);
  }
  BigUnsigned(const BigUnsigned& other) : size_(other.size_) {
    std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
  }
  BigUnsigned& operator=(const BigUnsigned&) = delete;

  void MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
  }

  void MultiplyPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplySmall(1'000'000'000);
    if (exponent > 0) MultiplySmall(static_cast<std::uint32_t>(kPowersOfTen[exponent]));
  }

  void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const std::size_t limb_shift = static_cast<std::size_t>(bits) / 32;
    const int bit_shift = bits % 32;
    assert(size_ + limb_shift + 1 <= kMaxLimbs);
    const std::uint32_t top = bit_shift != 0 ? limbs_[size_ - 1] >> (32 - bit_shift) : 0;
    for (std::size_t i = size_ - 1; i > 0; --i) {
      limbs_[i + limb_shift] = bit_shift != 0
                                   ? (limbs_[i] << bit_shift) | (limbs_[i - 1] >> (32 - bit_shift))
                                   : limbs_[i];
    }
    limbs_[limb_shift] = limbs_[0] << bit_shift;
    std::fill_n(limbs_.begin(), limb_shift, 0U);
    size_ += limb_shift;
    if (top != 0) Push(top);
  }

  int Compare(const BigUnsigned& other) const {
    if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
    for (std::size_t i = size_; i-- > 0;) {
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  // The quotient *this / other, known to be below 10; *this keeps the remainder.
  std::uint32_t TakeDigit(const BigUnsigned& other) {
    std::uint32_t digit = 0;
    while (Compare(other) >= 0) {
      Subtract(other);
      ++digit;
    }
    return digit;
  }

  // Requires *this >= other.
  void Subtract(const BigUnsigned& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t subtrahend = std::uint64_t{other.Limb(i)} + borrow;
      borrow = limbs_[i] < subtrahend ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>((borrow << 32) + limbs_[i] - subtrahend);
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

 private:
  static constexpr std::size_t kMaxLimbs = 540;

  std::uint32_t Limb(std::size_t i) const { return i < size_ ? limbs_[i] : 0; }

  void Push(std::uint32_t limb) {
    assert(size_ < kMaxLimbs);
    limbs_[size_++] = limb;
  }

  std::array<std::uint32_t, kMaxLimbs> limbs_;  // only the first size_ are meaningful
  std::size_t size_ = 0;
};

}  // namespace quorvane::conversion
