// The 18 digits by one multiplication with a 128-bit power of ten: wherever it answers, the
// answer must be the exact one (the digit-by-digit reference), at every scale of the extended
// format; where a value lies on a tie it must leave the digits to the exact way.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "conversion/decimal18.h"
#include "conversion/fixed_point_text.h"
#include "conversion/scaled_decimal18.h"
#include "fixed_point_text_reference.h"

// The reference reads the x87 extended format's bits.
#if LDBL_MANT_DIG == 64

namespace quorvane::conversion {
namespace {

// The extended format's binary exponents of a 64-bit mantissa: from its subnormals up.
constexpr int kSmallestExponent = -16445;
constexpr int kLargestExponent = 16383 - 63;

void ExpectSameDigits(Decimal18 actual, Decimal18 expected, const std::string& what) {
  EXPECT_EQ(actual.digits, expected.digits) << what;
  EXPECT_EQ(actual.exponent, expected.exponent) << what;
}

TEST(ScaledDecimal18, AnswersAreTheExactDigitsAtEveryScale) {
  std::mt19937_64 random(41);
  int asked = 0;
  int answered = 0;
  // The reference takes long at the far ends: a sample of every scale, every scale near one.
  std::vector<int> exponents;
  for (int exponent = kSmallestExponent; exponent <= kLargestExponent; exponent += 37) {
    exponents.push_back(exponent);
  }
  for (int exponent = -250; exponent <= 250; ++exponent) exponents.push_back(exponent);
  for (const int exponent : exponents) {
    // Full mantissas, short ones and a lone bit: subnormal values among them at the bottom.
    for (const std::uint64_t mantissa :
         {random() | (std::uint64_t{1} << 63), random() >> (random() % 64) | 1, std::uint64_t{1}}) {
      const long double value = std::ldexp(static_cast<long double>(mantissa), exponent);
      const std::string what = std::to_string(mantissa) + " x 2^" + std::to_string(exponent);
      const Decimal18 expected = reference::ToDecimal18(value);
      ++asked;
      if (const std::optional<Decimal18> scaled = ScaledDecimal18(mantissa, exponent)) {
        ++answered;
        ExpectSameDigits(*scaled, expected, what);
      }
      ExpectSameDigits(ToDecimal18(value), expected, what);
      if (::testing::Test::HasFailure()) return;
    }
  }
  // A value is left to the exact way only next to a tie or a power of ten: hardly ever.
  EXPECT_GT(answered, asked - asked / 100);
}

// Integers and halves just beyond 18 digits can sit exactly on a tie of the 18th digit, which
// rounds away from zero; the power of ten, a little low, cannot tell such a tie from a value
// just below it.
TEST(ScaledDecimal18, TiesAreLeftToTheExactWayAndRoundAwayFromZero) {
  const struct {
    const char* name;
    long double value;
    bool tie;
    std::uint64_t digits;
    int exponent;
  } cases[] = {
      {"a tie of 19 digits", 1234567890123456785.0L, true, 123456789012345679, 18},
      {"a tie of 20 digits", 12345678901234567850.0L, true, 123456789012345679, 19},
      {"a tie with a half", 876543210987654321.5L, true, 876543210987654322, 17},
      {"a tie that carries into the exponent", 9999999999999999995.0L, true, 100000000000000000,
       19},
      {"just below a tie", 1234567890123456784.0L, false, 123456789012345678, 18},
      {"just above a tie", 1234567890123456786.0L, false, 123456789012345679, 18},
      {"10^18", 1e18L, false, 100000000000000000, 18},
      {"10^19", 1e19L, false, 100000000000000000, 19},
      {"10^27, exact", 1e27L, false, 100000000000000000, 27},
      {"2^64 - 1", 18446744073709551615.0L, false, 184467440737095516, 19},
  };
  for (const auto& c : cases) {
    int exponent = 0;
    const long double fraction = std::frexp(c.value, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const std::optional<Decimal18> scaled = ScaledDecimal18(mantissa, exponent - 64);
    if (c.tie) {
      EXPECT_FALSE(scaled.has_value()) << c.name;
    } else if (scaled) {
      ExpectSameDigits(*scaled, {c.digits, c.exponent}, c.name);
    }
    ExpectSameDigits(ToDecimal18(c.value), {c.digits, c.exponent}, c.name);
    ExpectSameDigits(reference::ToDecimal18(c.value), {c.digits, c.exponent}, c.name);
  }
}

// The exponent form rounds the 18 digits again to two: values around a tie of the second
// digit, and around the 18-digit tie just below it (x.x4999...95) that decides the first
// rounding, at huge scales.
TEST(ScaledDecimal18, ExponentFormsNextToTiesAreTheReferences) {
  std::mt19937_64 random(43);
  std::uniform_int_distribution<int> all_scales(37, 4930);
  std::uniform_int_distribution<int> near_scales(37, 300);
  std::uniform_int_distribution<int> two_digits(10, 99);
  for (int i = 0; i < 400; ++i) {
    const int scale = i % 8 == 0 ? all_scales(random) : near_scales(random);
    const long double power = std::pow(10.0L, scale - 1);
    const long double tie = (two_digits(random) + 0.5L) * power;
    const long double first_tie = tie - 5e-17L * power;
    for (const long double near : {tie, first_tie}) {
      long double value = near;
      for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0L);
      for (int step = 0; step < 7; ++step, value = std::nextafter(value, HUGE_VALL)) {
        const long double signed_value = i % 2 == 0 ? value : -value;
        ASSERT_EQ(FixedPointText(signed_value, 7, 2),
                  reference::FixedPointTextReference(signed_value, 7, 2))
            << std::hexfloat << signed_value;
      }
    }
  }
}

}  // namespace
}  // namespace quorvane::conversion

#endif  // LDBL_MANT_DIG == 64
