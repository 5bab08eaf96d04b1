// The fixed-point field as first written: one decimal digit per step, frexp and ldexp, text
// from string temporaries. Kept as the reference the faster formatter must match exactly.

#include "fixed_point_text_reference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>

// The reference reads the x87 extended format's bits; it serves where long double is that.
#if LDBL_MANT_DIG == 64

namespace quorvane::conversion::reference {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kExponentFormFrom = 36;  // decimal exponent from which the exponent form is used

constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{};
  std::uint64_t power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// An unsigned integer large enough for any extended value scaled by a power of ten: the
// largest finite value and the smallest subnormal both need about 16,600 bits.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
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

// A carry out of the 18th digit adds a digit in front: 999...9.5 becomes 1000...0.
Decimal18 Carried(Decimal18 decimal) {
  if (decimal.digits == kPowersOfTen[kSignificantDigits]) {
    decimal.digits = kPowersOfTen[kSignificantDigits - 1];
    ++decimal.exponent;
  }
  return decimal;
}

// Most values fit in 128 bits and are converted without big numbers.
__extension__ typedef unsigned __int128 Uint128;
constexpr int kLargestIntegerShift = 63;   // 64 mantissa bits + 63 < 128
constexpr int kLargestFractionBits = 120;  // a fraction times 10 stays below 2^124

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

// mantissa / 2^fraction_bits, from its integer digits on into its fraction.
Decimal18 FractionDecimal18(std::uint64_t mantissa, int fraction_bits) {
  const std::uint64_t integer = fraction_bits >= 64 ? 0 : mantissa >> fraction_bits;
  const Uint128 one = Uint128{1} << fraction_bits;
  Uint128 fraction = Uint128{mantissa} & (one - 1);
  if (integer >= kPowersOfTen[kSignificantDigits]) {
    // 19 or 20 integer digits: the dropped ones are a whole number of units and the
    // fraction is less than one, so it cannot lift them to half of the last digit kept.
    return IntegerDecimal18(integer);
  }
  Decimal18 result;
  int wanted = kSignificantDigits;
  if (integer > 0) {
    result = {integer, DigitCount(integer) - 1};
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
  for (; wanted > 0; --wanted) {
    fraction *= 10;
    result.digits = result.digits * 10 + static_cast<std::uint64_t>(fraction >> fraction_bits);
    fraction &= one - 1;
  }
  if (2 * fraction >= one) ++result.digits;
  return Carried(result);
}

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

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

std::string FixedForm(bool negative, Decimal18 decimal, int decimals) {
  // The decimal digits of the value in units of 10^-decimals, rounded half away from zero.
  const int last_digit_power = decimal.exponent - (kSignificantDigits - 1) + decimals;
  std::string digits;
  if (decimal.digits == 0) {
    digits = "0";
  } else if (last_digit_power >= 0) {
    digits = std::to_string(decimal.digits);
    digits.append(static_cast<std::size_t>(last_digit_power), '0');
  } else {
    const int dropped = -last_digit_power;
    std::uint64_t units = 0;
    if (dropped <= kSignificantDigits) {
      units = decimal.digits / kPowersOfTen[dropped];
      if ((decimal.digits / kPowersOfTen[dropped - 1]) % 10 >= 5) ++units;
    }
    digits = std::to_string(units);
  }
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (negative) digits.insert(0, 1, '-');
  return digits;
}

// Numbers beyond 128 bits: exact digits from numerator / denominator, one at a time.
Decimal18 ExactDecimal18(std::uint64_t mantissa, int binary_exponent) {
  // mantissa x 2^binary_exponent / 10^decimal_exponent = numerator / denominator, in [1, 10).
  BigUnsigned numerator(mantissa);
  BigUnsigned denominator(1);
  if (binary_exponent > 0) numerator.ShiftLeft(binary_exponent);
  if (binary_exponent < 0) denominator.ShiftLeft(-binary_exponent);
  const int highest_bit = binary_exponent + static_cast<int>(std::bit_width(mantissa)) - 1;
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

}  // namespace

Decimal18 ToDecimal18(long double magnitude) {
  if (magnitude == 0) return {};
  // magnitude = mantissa x 2^binary_exponent, exactly.
  int frexp_exponent = 0;
  const long double fraction = std::frexp(magnitude, &frexp_exponent);
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  int binary_exponent = frexp_exponent - 64;
  const int trailing_zeros = std::countr_zero(mantissa);
  mantissa >>= trailing_zeros;
  binary_exponent += trailing_zeros;
  if (binary_exponent >= 0 && binary_exponent <= kLargestIntegerShift) {
    return IntegerDecimal18(Uint128{mantissa} << binary_exponent);
  }
  if (binary_exponent < 0 && -binary_exponent <= kLargestFractionBits) {
    return FractionDecimal18(mantissa, -binary_exponent);
  }
  return ExactDecimal18(mantissa, binary_exponent);
}

std::string FixedPointTextReference(long double value, int width, int decimals) {
  if (std::isnan(value)) return RightAligned("Nan", width);
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return RightAligned(negative ? "-Inf" : "+Inf", width);
  const Decimal18 decimal = ToDecimal18(std::fabs(value));
  if (decimal.digits != 0 && decimal.exponent >= kExponentFormFrom) {
    return RightAligned(ExponentForm(negative, decimal), width);
  }
  return RightAligned(FixedForm(negative, decimal, decimals), width);
}

}  // namespace quorvane::conversion::reference

#endif  // LDBL_MANT_DIG == 64
