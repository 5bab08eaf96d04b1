/*
 * Checks the text FloatToTextWithSeparator gives for a double: fifteen significant digits at most,
 * an exponent for large and small values, and words for NaN and the infinities.
 */
#include "text/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvane::text {
namespace {

struct FloatCase {
  double value;
  const char* text;
};

class GeneralFloatText : public ::testing::TestWithParam<FloatCase> {};

// Fifteen digits hide the rounding error of binary sums: 0.1 + 0.2 is 0.30000000000000004 to
// seventeen digits, but is written "0.3".
TEST_P(GeneralFloatText, WritesTheShortestFormWithFifteenDigits) {
  EXPECT_EQ(FloatToTextWithSeparator(GetParam().value, "."), GetParam().text);
}

// The rows sit on both sides of each change of notation: 999999999999999 is plain and 1e15, one
// digit longer, is "1E15"; 0.0001 is plain and 1.5e-5 is "1.5E-5". Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFloatText,
    ::testing::Values(FloatCase{1.5, "1.5"}, FloatCase{0, "0"}, FloatCase{-0.0, "0"},
                      FloatCase{-2.25, "-2.25"}, FloatCase{100, "100"}, FloatCase{0.1, "0.1"},
                      FloatCase{1e20, "1E20"}, FloatCase{1.5e-5, "1.5E-5"},
                      FloatCase{0.0001, "0.0001"}, FloatCase{0.00012345, "0.00012345"},
                      FloatCase{999999999999999.0, "999999999999999"}, FloatCase{1e15, "1E15"},
                      FloatCase{123456789012345.0, "123456789012345"},
                      FloatCase{123456789012345678.0, "1.23456789012346E17"},
                      FloatCase{1.0 / 3.0, "0.333333333333333"},
                      FloatCase{2.0 / 3.0, "0.666666666666667"}, FloatCase{-1.5e-300, "-1.5E-300"},
                      FloatCase{0.1 + 0.2, "0.3"},
                      FloatCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
                      FloatCase{std::numeric_limits<double>::infinity(), "INF"},
                      FloatCase{-std::numeric_limits<double>::infinity(), "-INF"}));

// A plain TEST, run once, outside the parameterised rows, which pass "." throughout.
TEST(GeneralFloatText, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(FloatToTextWithSeparator(1.5, ","), "1,5");
  EXPECT_EQ(FloatToTextWithSeparator(1.5e-5, ","), "1,5E-5");
}

}  // namespace
}  // namespace quorvane::text
