// The 18 digits in the other formats `long double` has: IEEE binary64 (the `long double` of
// MSVC) and IEEE binary128 (that of Linux on aarch64), built here from their bits and checked
// against an exact decimal expansion and against the x87 conversion of this machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "conversion/fixed_point_text.h"
#include "conversion/fixed_point_text_formats.h"

namespace quorvane::conversion {
namespace {

// Wide enough for the 113 significant bits of binary128. __extension__ keeps pedantic builds from
// warning about the non-standard type.
__extension__ typedef unsigned __int128 Uint128;

// The largest integer of that many bits, so Ones(53) is the full mantissa of a double. bits must
// stay below 128, as a shift by the full width is undefined.
constexpr Uint128 Ones(int bits) {
  return (Uint128{1} << bits) - 1;
}

// Overflow is not checked. The one power used, 5^36, takes 84 bits, which leaves room for the
// shift by 29 applied to it below.
constexpr Uint128 Power(Uint128 base, int exponent) {
  Uint128 power = 1;
  for (; exponent > 0; --exponent) power *= base;
  return power;
}

// mantissa x 2^exponent to 18 digits, half away from zero, from all its decimal digits:
// mantissa x 2^exponent as an integer, or mantissa x 5^-exponent shifted by -exponent places.
Decimal18 ExactExpansion18(Uint128 mantissa, int exponent) {
  constexpr std::uint32_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs;  // base 10^9, least significant first
  for (; mantissa != 0; mantissa /= kBase)
    limbs.push_back(static_cast<std::uint32_t>(mantissa % kBase));
  // Multiplies all limbs in place. A limb is below 10^9 and a factor at most 5^13, about 1.22 x
  // 10^9, so product and carry fit in 64 bits. The last carry can itself reach 10^9 and then fills
  // two limbs.
  const auto multiply = [&limbs](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = limb * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
  };
  const std::uint64_t base = exponent >= 0 ? 2 : 5;
  const std::uint64_t batch = exponent >= 0 ? std::uint64_t{1} << 29 : 1'220'703'125;  // 5^13
  const int batch_size = exponent >= 0 ? 29 : 13;
  int count = std::abs(exponent);
  // Batches save passes over the limbs: for 2^-1074, 82 multiplications by 5^13 and 8 by 5 replace
  // 1074 single ones.
  for (; count >= batch_size; count -= batch_size) multiply(batch);
  for (; count > 0; --count) multiply(base);

  // The mantissa must not be zero, or there would be no last limb to read.
  std::string digits = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(limbs[i]);
    // Every limb but the top one stands for exactly nine digits, so 42 has to become 000000042.
    digits += std::string(9 - limb.size(), '0') + limb;
  }
  // Taken before the padding below changes the length. For 1 x 2^-3 the limbs hold 5^3 = 125, so
  // the exponent is 3 - 1 - 3 = -1, as 0.125 is 1.25 x 10^-1.
  Decimal18 result{0, static_cast<int>(digits.size()) - 1 - (exponent < 0 ? -exponent : 0)};
  digits.resize(std::max<std::size_t>(digits.size(), 19), '0');
  result.digits = std::stoull(digits.substr(0, 18));
  // The expansion is exact, so the 19th digit alone decides: 5 or more means at least half a unit.
  // In 1000000000000000.125 it is the final 5, and the kept digits go from ...012 to ...013.
  if (digits[18] >= '5') ++result.digits;
  // Eighteen nines rounded up give 10^18, which has 19 digits; the value moves to the next power
  // of ten.
  if (result.digits == 1'000'000'000'000'000'000ULL) {
    result.digits /= 10;
    ++result.exponent;
  }
  return result;
}

// The IEEE 754 binary value of `Digits` significant bits equal to mantissa x 2^exponent, built
// from its bits; the value must be exactly representable.
template <typename Float, int Digits>
Float InterchangeValue(Uint128 mantissa, int exponent) {
  constexpr int kFractionBits = Digits - 1;
  // Digits includes the leading bit that is not stored, which makes up for the sign bit: 64 - 53 =
  // 11 exponent bits for binary64 and 128 - 113 = 15 for binary128.
  constexpr int kExponentBits = static_cast<int>(sizeof(Float)) * 8 - Digits;
  constexpr int kBias = (1 << (kExponentBits - 1)) - 1;
  using Bits = std::conditional_t<sizeof(Float) == 8, std::uint64_t, Uint128>;
  // Drops low bits until the mantissa fits; a bit that is set would change the value.
  for (; mantissa >> Digits != 0; ++exponent) {
    EXPECT_EQ(static_cast<int>(mantissa & 1), 0) << "not representable";
    mantissa >>= 1;
  }
  // Moves the highest bit to the place of the implicit one. A zero mantissa would never get there,
  // so callers must not pass one.
  for (; mantissa >> kFractionBits == 0; --exponent) mantissa <<= 1;
  int biased = exponent + kFractionBits + kBias;
  // Below the smallest normal exponent the mantissa moves right instead. For 1 x 2^-1074 in
  // binary64 biased starts at -51, and 52 steps bring it to 1 and the mantissa from 2^52 back to
  // 1.
  for (; biased < 1; ++biased) {
    EXPECT_EQ(static_cast<int>(mantissa & 1), 0) << "not representable";
    mantissa >>= 1;
  }
  // The exponent field with all bits set is kept for infinities and NaN.
  EXPECT_LT(biased, (1 << kExponentBits) - 1) << "not finite";
  // Field 0 has the same scale as field 1 but no implicit bit, so only the field changes here, not
  // the mantissa.
  if (mantissa >> kFractionBits == 0) biased = 0;  // subnormal
  // The mask removes the implicit bit, and the sign bit stays clear, so results are positive.
  const Bits bits = (Bits{static_cast<unsigned>(biased)} << kFractionBits) |
                    static_cast<Bits>(mantissa & Ones(kFractionBits));
  return std::bit_cast<Float>(bits);
}

double Binary64Value(Uint128 mantissa, int exponent) {
  return InterchangeValue<double, 53>(mantissa, exponent);
}

struct FormatCase {
  const char* name;
  Uint128 mantissa;
  int exponent;  // value = mantissa x 2^exponent
  // What the value gives, written out for the values with published expansions; 0 when the
  // exact expansion alone decides.
  std::uint64_t digits;
  int decimal_exponent;
};

// The exact expansion is first checked against the written-out digits, if there are any, so that a
// fault in the expansion is not mistaken for one in the conversion. convert builds the
// floating-point value from the same mantissa and exponent.
void ExpectEachCase(const std::vector<FormatCase>& cases, Decimal18 (*convert)(Uint128, int)) {
  for (const FormatCase& c : cases) {
    const Decimal18 expected = ExactExpansion18(c.mantissa, c.exponent);
    if (c.digits != 0) {
      EXPECT_EQ(expected.digits, c.digits) << c.name << ": the expansion itself is wrong";
      EXPECT_EQ(expected.exponent, c.decimal_exponent) << c.name;
    }
    const Decimal18 actual = convert(c.mantissa, c.exponent);
    EXPECT_EQ(actual.digits, expected.digits) << c.name;
    EXPECT_EQ(actual.exponent, expected.exponent) << c.name;
  }
}

Decimal18 ConvertBinary64(Uint128 mantissa, int exponent) {
  return Binary64ToDecimal18(Binary64Value(mantissa, exponent));
}

TEST(FixedPointTextFormats, Binary64ValuesOfEveryKind) {
  // The rows shifted by 63 and 64 and those with 120 and 121 fraction bits lie on either side of
  // the limits where the reference formatter leaves 128-bit arithmetic for big numbers.
  ExpectEachCase(
      {
          {"one", 1, 0, 100'000'000'000'000'000, 0},
          {"0.1 is a little above", 0x1999999999999A, -56, 100'000'000'000'000'006, -1},
          {"smallest subnormal", 1, -1074, 494'065'645'841'246'544, -324},
          {"largest subnormal", Ones(52), -1074, 222'507'385'850'720'089, -308},
          {"smallest normal", 1, -1022, 222'507'385'850'720'138, -308},
          {"largest", Ones(53), 971, 179'769'313'486'231'571, 308},
          {"a tie at the 19th digit rounds up", 8'000'000'000'000'001, -3, 100'000'000'000'000'013,
           15},
          {"nearest to 10^36", 0x1812F9CF7920E3, 67, 100'000'000'000'000'004, 36},
          {"just below 10^36", 0x1812F9CF7920E2, 67, 999'999'999'999'999'895, 35},
          {"all 53 bits shifted by 63", Ones(53), 63, 0, 0},
          {"all 53 bits shifted by 64", Ones(53), 64, 0, 0},
          {"all 53 bits, 67 fraction bits", Ones(53), -67, 0, 0},
          {"all 53 bits, 68 fraction bits", Ones(53), -68, 0, 0},
          {"all 53 bits, 120 fraction bits", Ones(53), -120, 0, 0},
          {"all 53 bits, 121 fraction bits", Ones(53), -121, 0, 0},
      },
      ConvertBinary64);
  // Zero is checked apart from the table because neither the expansion nor the value builder takes
  // a zero mantissa.
  EXPECT_EQ(Binary64ToDecimal18(0.0).digits, 0U);
}

// Every double is also an extended value, so its digits must match those of the x87 path.
TEST(FixedPointTextFormats, RandomBinary64ValuesAgreeWithTheExtendedPath) {
  std::mt19937_64 random(17);
  std::uniform_int_distribution<int> near_exponents(-130, 70);
  for (int i = 0; i < 40'000; ++i) {
    const double value =
        i % 2 == 0 ? std::fabs(std::bit_cast<double>(random()))  // any bit pattern: every magnitude
                   : std::ldexp(static_cast<double>(random() >> 11), near_exponents(random) - 52);
    // A random bit pattern can be an infinity or a NaN, which have no digits to compare.
    if (!std::isfinite(value)) continue;
    const Decimal18 expected = ToDecimal18(static_cast<long double>(value));
    const Decimal18 actual = Binary64ToDecimal18(value);
    ASSERT_EQ(actual.digits, expected.digits) << std::hexfloat << value;
    ASSERT_EQ(actual.exponent, expected.exponent) << std::hexfloat << value;
  }
}

#if defined(__SIZEOF_FLOAT128__)
Binary128 Binary128Value(Uint128 mantissa, int exponent) {
  return InterchangeValue<Binary128, 113>(mantissa, exponent);
}

Decimal18 ConvertBinary128(Uint128 mantissa, int exponent) {
  return Binary128ToDecimal18(Binary128Value(mantissa, exponent));
}

TEST(FixedPointTextFormats, Binary128ValuesOfEveryKind) {
  // A tie here is exact in binary: 49382715604938269 / 4 is 12345678901234567.25, whose 19th digit
  // is the final 5, so ...672 becomes ...673. The value just below 10^36 is 10^36 - 128; its 18
  // nines round up and carry into the exponent.
  ExpectEachCase(
      {
          {"one", 1, 0, 100'000'000'000'000'000, 0},
          {"0.1", (Uint128{0x1999999999999} << 64) | 0x999999999999999A, -116,
           100'000'000'000'000'000, -1},
          {"smallest subnormal", 1, -16494, 647'517'511'943'802'511, -4966},
          {"largest subnormal", Ones(112), -16494, 336'210'314'311'209'351, -4932},
          {"smallest normal", 1, -16382, 336'210'314'311'209'351, -4932},
          {"largest", Ones(113), 16271, 118'973'149'535'723'177, 4932},
          {"all 113 bits", Ones(113), 0, 103'845'937'170'696'553, 34},
          {"a tie at the 19th digit rounds up", 200'000'000'000'000'001, -1,
           100'000'000'000'000'001, 17},
          {"a tie after 17 integer digits", 49'382'715'604'938'269, -2, 123'456'789'012'345'673,
           16},
          {"10^36", Power(5, 36), 36, 100'000'000'000'000'000, 36},
          {"just below 10^36 carries into the exponent form", (Power(5, 36) << 29) - 1, 7,
           100'000'000'000'000'000, 36},
          {"all 113 bits shifted by 15, the integer step's last", Ones(113), 15, 0, 0},
          {"all 113 bits shifted by 16", Ones(113), 16, 0, 0},
          {"one bit shifted by 127", 1, 127, 0, 0},
          {"19 integer digits and a fraction", Ones(113), -50, 0, 0},
          {"34 integer digits and a fraction", Ones(113), -1, 0, 0},
          {"all 113 bits, 67 fraction bits", Ones(113), -67, 0, 0},
          {"all 113 bits, 68 fraction bits", Ones(113), -68, 0, 0},
          {"all 113 bits, 120 fraction bits", Ones(113), -120, 0, 0},
          {"all 113 bits, 121 fraction bits", Ones(113), -121, 0, 0},
          {"a fraction of 112 bits", 1 | (Uint128{1} << 111), -112, 0, 0},
      },
      ConvertBinary128);
  EXPECT_EQ(Binary128ToDecimal18(Binary128{}).digits, 0U);
}

// A binary128 value of at most 64 significant bits in the extended range is an extended
// value too, where long double is the x87 extended format.
#if LDBL_MANT_DIG == 64
TEST(FixedPointTextFormats, RandomBinary128ValuesOfShortMantissasAgreeWithTheExtendedPath) {
  std::mt19937_64 random(19);
  std::uniform_int_distribution<int> widths(1, 64);
  // Both ends keep the value exact in the extended format: 2^-16445 is its smallest subnormal, and
  // a 64-bit mantissa at 16383 - 63 has its highest bit at 2^16383, the largest exponent.
  std::uniform_int_distribution<int> all_exponents(-16445, 16383 - 63);
  std::uniform_int_distribution<int> near_exponents(-130, 70);
  for (int i = 0; i < 20'000; ++i) {
    // The width is at least 1, so the shift is at most 63, and the low bit set keeps the mantissa
    // from being zero.
    const std::uint64_t mantissa = (random() >> (64 - widths(random))) | 1;
    const int exponent = i % 50 == 0 ? all_exponents(random) : near_exponents(random);
    const Decimal18 expected =
        ToDecimal18(std::ldexp(static_cast<long double>(mantissa), exponent));
    const Decimal18 actual = Binary128ToDecimal18(Binary128Value(mantissa, exponent));
    ASSERT_EQ(actual.digits, expected.digits) << mantissa << " x 2^" << exponent;
    ASSERT_EQ(actual.exponent, expected.exponent) << mantissa << " x 2^" << exponent;
  }
}
#endif

TEST(FixedPointTextFormats, RandomBinary128ValuesOfFullMantissasAgreeWithTheExpansion) {
  std::mt19937_64 random(23);
  // From the smallest subnormal's exponent up to the one that puts bit 112 at 2^16383, so every
  // 113-bit mantissa is exact and finite.
  std::uniform_int_distribution<int> all_exponents(-16494, 16271);
  std::uniform_int_distribution<int> near_exponents(-250, 20);
  for (int i = 0; i < 3'000; ++i) {
    const Uint128 mantissa =
        (((Uint128{random()} << 64) | random()) & Ones(112)) | (Uint128{1} << 112);
    const int exponent = i % 100 == 0 ? all_exponents(random) : near_exponents(random);
    // These mantissas have bit 112 set and are too wide in general for the 64 bits of the extended
    // format, so the expected digits come from the expansion.
    const Decimal18 expected = ExactExpansion18(mantissa, exponent);
    const Decimal18 actual = Binary128ToDecimal18(Binary128Value(mantissa, exponent));
    ASSERT_EQ(actual.digits, expected.digits) << "2^" << exponent;
    ASSERT_EQ(actual.exponent, expected.exponent) << "2^" << exponent;
  }
}

#endif

}  // namespace
}  // namespace quorvane::conversion
