#include "conversion/fixed_point_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "conversion/fixed_point_text_formats.h"

namespace quorvane::conversion {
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
    if (point > 0 && written == all - point) text += '.';
    text += c;
    ++written;
  };
  for (std::size_t i = 0; i < leading; ++i) put('0');
  for (const char c : digits) put(c);
  for (std::size_t i = 0; i < zeros; ++i) put('0');
  return text;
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
  if (binary_exponent >= 0 && binary_exponent <= LargestIntegerShift(mantissa)) {
    return IntegerDecimal18(Uint128{mantissa} << binary_exponent);
  }
  if (binary_exponent < 0 && -binary_exponent <= kLargestFractionBits) {
    return FractionDecimal18(mantissa, -binary_exponent);
  }
  return ExactDecimal18(mantissa, binary_exponent);
}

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

std::string FixedPointText(long double value, int width, int decimals) {
  if (std::isnan(value)) return RightAligned("Nan", width);
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return RightAligned(negative ? "-Inf" : "+Inf", width);
  const Decimal18 decimal = ToDecimal18(std::fabs(value));
  if (decimal.digits != 0 && decimal.exponent >= kExponentFormFrom) {
    return RightAligned(ExponentForm(negative, decimal), width);
  }
  return FixedForm(negative, decimal, decimals, width);
}

}  // namespace quorvane::conversion
