/*
 * Compares ScanDecimal, DecimalMagnitude and ParseDecimal with tables of decimal texts and the
 * answers expected for them. The scan tests look at the parts a text is split into;
 * DecimalMagnitude then works from the DecimalNumber that ScanDecimal returned. The value tests
 * run ParseDecimal as double and as long double, under both underflow rules. A refused text is an
 * empty optional, so the tests ask for a value before they dereference one. The long double
 * expectations need a type with a wider exponent range than double's.
 */
#include "text/decimal_syntax.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvane::text {
namespace {

using namespace std::string_literals;

// A refused row gives just its text and false; the loop moves on before the defaults below would
// be compared.
struct ScanCase {
  std::string text;
  bool is_number;
  // The parts of a number.
  bool negative = false;
  // The digits as written, point and leading zeros included, without sign or exponent: "007" and
  // "5." come back whole.
  std::string mantissa = "";
  // Trailing zeros count: "12.50" has 2.
  std::size_t fraction_digits = 0;
  // The exponent as written, not shifted by the fraction: "-.25e-007" gives -7, not -9.
  std::int64_t exponent = 0;
};

// The row "1\0"s needs its suffix: a plain literal would end at the zero byte and be scanned as
// "1", which is a number.
const ScanCase kScanCases[] = {
    {"0", true, false, "0"},
    {"+7", true, false, "7"},
    {"-12.50", true, true, "12.50", 2},
    {"5.", true, false, "5."},
    {".5", true, false, ".5", 1},
    {"007", true, false, "007"},
    {"1.5e3", true, false, "1.5", 1, 3},
    {"2E+01", true, false, "2", 0, 1},
    {"-.25e-007", true, true, ".25", 2, -7},
    {"", false},
    {"+", false},
    {"-", false},
    {".", false},
    {"-.", false},
    {"e5", false},
    {".e5", false},
    {"1e", false},
    {"1e+", false},
    {"1E-", false},
    {"1.2.3", false},
    {"1,5", false},  // a decimal comma
    {"--1", false},
    {"+-1", false},
    {"1e5.5", false},
    {"1e5e5", false},
    {"1e+-5", false},
    {" 1", false},
    {"1 ", false},
    {"1\t", false},
    {"1\0"s, false},
    {"0x10", false},
    {"inf", false},
    {"-INF", false},
    {"nan", false},
    {"1f", false},
    {"\xb5", false},
};

TEST(DecimalSyntax, TakesSignDigitsPointAndExponentAndNothingElse) {
  for (const ScanCase& c : kScanCases) {
    const std::optional<DecimalNumber> number = ScanDecimal(c.text);
    // A mismatch ends the whole test, so the lines below read the number only in rows where one is
    // expected and present.
    ASSERT_EQ(number.has_value(), c.is_number) << "'" << c.text << "'";
    if (!number) continue;
    EXPECT_EQ(number->negative, c.negative) << c.text;
    EXPECT_EQ(number->mantissa, c.mantissa) << c.text;
    // The condition counts as 1 for a signed text and as 0 otherwise, so the sign alone is cut:
    // "+7" leaves "7", while "1.5e3" keeps its exponent.
    EXPECT_EQ(number->unsigned_text, c.text.substr(c.text[0] == '+' || c.text[0] == '-')) << c.text;
    EXPECT_EQ(number->fraction_digits, c.fraction_digits) << c.text;
    EXPECT_EQ(number->exponent, c.exponent) << c.text;
  }
}

TEST(DecimalSyntax, HugeExponentsAreHeldInsteadOfWrapping) {
  // 2^64 + 1: a 64-bit exponent read on digit by digit would wrap to 1.
  const std::optional<DecimalNumber> large = ScanDecimal("1e18446744073709551617");
  ASSERT_TRUE(large);
  EXPECT_GE(large->exponent, 1'000'000);
  EXPECT_GE(DecimalMagnitude(*large), 1'000'000);
  const std::optional<DecimalNumber> small = ScanDecimal("1e-18446744073709551617");
  ASSERT_TRUE(small);
  EXPECT_LE(small->exponent, -1'000'000);
  EXPECT_LE(DecimalMagnitude(*small), -1'000'000);
}

// In "0.0012e5" the first significant digit stands at 10^-3, and the exponent 5 moves it to 2. A
// zero has no such digit and counts as one place below its last written one: "0.000" gives -4, and
// "0e400" gives 400 - 1 = 399.
TEST(DecimalSyntax, MagnitudeIsThePlaceOfTheFirstSignificantDigit) {
  const struct {
    const char* text;
    std::int64_t magnitude;
  } cases[] = {
      {"123", 2},      {"00123.4", 2}, {"5.", 0},     {"0.05", -2}, {".5", -1},    {"1.5e3", 3},
      {"0.0012e5", 2}, {"-9e-7", -7},  {"100e-2", 0}, {"0", -1},    {"0.000", -4}, {"0e400", 399},
  };
  for (const auto& c : cases) {
    const std::optional<DecimalNumber> number = ScanDecimal(c.text);
    ASSERT_TRUE(number) << c.text;
    EXPECT_EQ(DecimalMagnitude(*number), c.magnitude) << c.text;
  }
}

// What each type and underflow rule makes of a number. The scratch files are read as long
// double with underflow reading as zero; the inspector reads doubles and rejects underflow.
struct ValueCase {
  const char* text;
  std::optional<long double> long_double_zero;
  std::optional<long double> long_double_rejected;
  std::optional<double> double_zero;
  std::optional<double> double_rejected;
};

// 1e400 and -1e-400 lie outside double's range but inside that of a wider long double, so their
// columns differ. An underflow that reads as zero keeps its sign: -1e-400 becomes -0.0.
const ValueCase kValueCases[] = {
    {"0.1", 0.1L, 0.1L, 0.1, 0.1},
    {"+12345.678", 12345.678L, 12345.678L, 12345.678, 12345.678},
    {"-2.5E-1", -0.25L, -0.25L, -0.25, -0.25},
    {"1.7976931348623157e308", 1.7976931348623157e308L, 1.7976931348623157e308L, DBL_MAX, DBL_MAX},
    {"1e400", 1e400L, 1e400L, std::nullopt, std::nullopt},
    {"-1e-400", -1e-400L, -1e-400L, -0.0, std::nullopt},
    {"1e-99999", 0.0L, std::nullopt, 0.0, std::nullopt},
    {"1e99999", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"1e99999999999999999999", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"1e-99999999999999999999", 0.0L, std::nullopt, 0.0, std::nullopt},
    // A number written as zero is zero whatever its exponent.
    {"0e99999", 0.0L, 0.0L, 0.0, 0.0},
    {"-0.000e-99999", -0.0L, -0.0L, -0.0, -0.0},
    {"1,5", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
};

// Float is deduced from the expected optional, so the column passed in also chooses the type
// ParseDecimal reads. A failed ASSERT leaves this helper only; the caller goes on with its next
// check.
template <typename Float>
void ExpectValue(const char* text, DecimalUnderflow underflow, std::optional<Float> expected,
                 const char* how) {
  const std::optional<Float> value = ParseDecimal<Float>(text, underflow);
  ASSERT_EQ(value.has_value(), expected.has_value()) << text << " as " << how;
  if (!value) return;
  EXPECT_EQ(*value, *expected) << text << " as " << how;
  // -0.0 == 0.0 holds, so a lost sign would pass the comparison above.
  EXPECT_EQ(std::signbit(*value), std::signbit(*expected)) << text << " as " << how;
}

TEST(DecimalSyntax, ValuesFollowTheTypeAndTheUnderflowRule) {
  for (const ValueCase& c : kValueCases) {
    ExpectValue(c.text, DecimalUnderflow::kReadsAsZero, c.long_double_zero, "long double, zero");
    ExpectValue(c.text, DecimalUnderflow::kIsRejected, c.long_double_rejected,
                "long double, rejected");
    ExpectValue(c.text, DecimalUnderflow::kReadsAsZero, c.double_zero, "double, zero");
    ExpectValue(c.text, DecimalUnderflow::kIsRejected, c.double_rejected, "double, rejected");
  }
}

TEST(DecimalSyntax, LongMantissasRoundToTheNearestValue) {
  // 2^53 + 1 lies halfway between two doubles and rounds to the even one.
  EXPECT_EQ(ParseDecimal<double>("9007199254740993", DecimalUnderflow::kIsRejected),
            9007199254740992.0);
  // The same text stays exact here, which takes a long double with at least 54 bits of mantissa.
  EXPECT_EQ(ParseDecimal<long double>("9007199254740993", DecimalUnderflow::kReadsAsZero),
            9007199254740993.0L);
  EXPECT_EQ(ParseDecimal<double>("0.30000000000000000000000000000000000001",
                                 DecimalUnderflow::kIsRejected),
            0.3);
}

}  // namespace
}  // namespace quorvane::text
