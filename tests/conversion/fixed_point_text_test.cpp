/*
 * Pins down the number formatting in two ways. A table gives the exact field text for chosen
 * values, widths and decimal counts. A second group checks the step beneath it, ToDecimal18,
 * against std::to_chars over wide ranges of exponents. Expected18 turns the library's text into
 * the same digits-and-exponent form, so that the two can be compared field by field. Preprocessor
 * conditions on the long double format leave out rows whose outcome needs an extended type.
 */
#include "conversion/fixed_point_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace quorvane::conversion {
namespace {

struct FieldCase {
  const char* name;
  long double value;
  int width;
  int decimals;
  const char* expected;
};

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Rows marked as ties depend on rounding twice, first to 18 significant digits and then to the
// wanted decimals. For 0.0049999999999999999999 the first step carries to 0.00500000000000000000,
// so the second gives 0.01. By contrast 0.125 - 1e-17 is still below the tie after 18 digits and
// gives 0.12. The width is a minimum, and the exponent form keeps one decimal whatever decimals
// says.
const FieldCase kFieldCases[] = {
    {"position", 100.0L, 7, 2, " 100.00"},
    {"intensity", 0.25L, 7, 5, "0.25000"},
    {"integer digit always written", 0.5L, 7, 2, "   0.50"},
    {"zero", 0.0L, 7, 2, "   0.00"},
    {"exact tie goes away from zero", 0.125L, 7, 2, "   0.13"},
    {"negative tie goes away from zero", -0.125L, 7, 2, "  -0.13"},
#if LDBL_MANT_DIG > 53
    // One step of an extended value is below the 18th digit; one step of a double is not.
    {"below a tie by one extended step rounds as a tie", std::nextafter(0.125L, 0.0L), 7, 2,
     "   0.13"},
    {"decimal literal just under a tie in binary", 1.005L, 7, 2, "   1.01"},
    // Decimal literals that a double holds too far below their value for 18 digits to reach it.
    {"intensity carries to one", 0.999995L, 7, 5, "1.00000"},
    {"last value in fixed form", 9.99e35L, 7, 2, "999000000000000000000000000000000000.00"},
    {"exponent form rounds half away", 1.25e36L, 7, 2, " 1.3E+0036"},
#endif
    {"nineteen nines are a tie after 18 digits", 0.0049999999999999999999L, 7, 2, "   0.01"},
    {"clearly below a tie", 0.125L - 1e-17L, 7, 2, "   0.12"},
    {"a double just below a tie stays below", static_cast<long double>(1.005), 7, 2, "   1.00"},
    {"rounding carries into a new digit", 99.995L, 7, 2, " 100.00"},
    {"negative value rounding to zero", -0.000001L, 7, 5, "-0.00000"},
    {"negative zero", -0.0L, 7, 2, "  -0.00"},
    {"smallest negative extended", -std::numeric_limits<long double>::denorm_min(), 7, 2,
     "  -0.00"},
    {"longer text widens the field", 12345.678L, 7, 2, "12345.68"},
    {"widening with five decimals", -1234567.5L, 7, 5, "-1234567.50000"},
    {"exponent form from 10^36", 1e36L, 7, 2, " 1.0E+0036"},
    {"negative exponent form", -1e36L, 7, 5, "-1.0E+0036"},
    {"exponent form carries", 9.96e40L, 7, 2, " 1.0E+0041"},
    {"exponent form right-aligned in a wide field", 1e36L, 12, 2, "   1.0E+0036"},
    {"largest double", static_cast<long double>(DBL_MAX), 7, 2, " 1.8E+0308"},
#if LDBL_MAX_EXP == 16384
    {"largest extended", LDBL_MAX, 7, 2, " 1.2E+4932"},
#endif
    {"not a number", std::numeric_limits<long double>::quiet_NaN(), 7, 5, "    Nan"},
    {"positive infinity", kInf, 7, 5, "   +Inf"},
    {"negative infinity", -kInf, 7, 2, "   -Inf"},
};

TEST(FixedPointTextTest, WritesEachCaseOfTheTable) {
  for (const FieldCase& c : kFieldCases) {
    EXPECT_EQ(FixedPointText(c.value, c.width, c.decimals), c.expected) << c.name;
  }
}

// Rounds a 30-digit scientific text to 18 digits, half away from zero, for comparison.
Decimal18 Expected18(const std::string& text) {
  // Collects the digits without the point and leaves i at the 'e'. The text must therefore be in
  // scientific form with at least 19 digits.
  std::string digits;
  std::size_t i = 0;
  for (; text[i] != 'e'; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  int exponent = 0;
  const char* start = text.c_str() + i + 1;
  // std::from_chars accepts a minus sign but not a plus, so "+05" would leave the exponent at 0.
  if (*start == '+') ++start;
  std::from_chars(start, text.c_str() + text.size(), exponent);
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + 18, value);
  if (digits[18] >= '5') ++value;
  // A carry out of 999999999999999999 gives 10^18, which has 19 digits. Dividing by 10 and raising
  // the exponent restores 18 digits without changing the value.
  if (value == 1'000'000'000'000'000'000ULL) {
    value /= 10;
    ++exponent;
  }
  return {value, exponent};
}

void ExpectAgreementWithStandardLibrary(int lowest_exponent, int highest_exponent, int count) {
  // The generator is seeded anew in each call, so a failing value comes up again on the next run.
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> exponents(lowest_exponent, highest_exponent);
  for (int i = 0; i < count; ++i) {
    // A random 64-bit integer is scaled by 2^(e-63), so 2^63 drawn with e = 0 gives 1.0.
    const long double value =
        std::ldexp(static_cast<long double>(random()), exponents(random) - 63);
    // At the ends of the range the scaling can underflow to zero or overflow to infinity, and
    // "inf" has no digits or exponent for Expected18 to read.
    if (value == 0 || std::isinf(value)) continue;
    char text[64];
    // Where long double is a double, the standard library's double form is the one to ask.
    const auto end =
        (LDBL_MANT_DIG == DBL_MANT_DIG
             ? std::to_chars(std::begin(text), std::end(text), static_cast<double>(value),
                             std::chars_format::scientific, 29)
             : std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific,
                             29))
            .ptr;
    const Decimal18 expected = Expected18(std::string(text, end));
    const Decimal18 actual = ToDecimal18(value);
    ASSERT_EQ(actual.digits, expected.digits) << std::string(text, end);
    ASSERT_EQ(actual.exponent, expected.exponent) << std::string(text, end);
  }
}

TEST(FixedPointTextTest, EighteenDigitsAgreeWithTheStandardLibrary) {
  ExpectAgreementWithStandardLibrary(-130, 70, 3000);  // the 128-bit range and its edges
  ExpectAgreementWithStandardLibrary(-400, 400, 1000);
  // The extremes need numbers of 16,000 bits: fewer of them keep the test quick.
  ExpectAgreementWithStandardLibrary(-16445, 16383, 200);
}

TEST(FixedPointTextTest, ExtremesKeepEighteenDigits) {
#if LDBL_MANT_DIG == 64
  const Decimal18 smallest = ToDecimal18(std::numeric_limits<long double>::denorm_min());
  // The exponent belongs to the first digit, not the last: these fields mean 3.64519953188247460
  // times 10^-4951. In the same way 1.0 is 10^17 with exponent 0.
  EXPECT_EQ(smallest.digits, 364519953188247460ULL);
  EXPECT_EQ(smallest.exponent, -4951);
#endif
  const Decimal18 one = ToDecimal18(1.0L);
  EXPECT_EQ(one.digits, 100000000000000000ULL);
  EXPECT_EQ(one.exponent, 0);
}

}  // namespace
}  // namespace quorvane::conversion
