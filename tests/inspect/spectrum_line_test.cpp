/*
 * Feeds single text lines and bare numbers to the line parser and checks what comes back: the two
 * values, a refusal, or the decimal place of a number's last digit. The longer case lists are
 * tables walked by a loop that prints the input when a check fails.
 */
#include "inspect/spectrum_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane::inspect {
namespace {

struct LineCase {
  std::string line;
  std::optional<SpectrumPoint> expected;
};

TEST(SpectrumLine, ReadsExactlyTwoDecimalNumbersAndNothingElse) {
  // The NUL case passes its length of 3, since a string built from the literal alone would end at
  // the NUL. The literal is split because \02 would be read as one escape.
  const LineCase cases[] = {
      {"100 2", SpectrumPoint{100, 2}},
      {" 100.00  0.25000", SpectrumPoint{100, 0.25}},
      {"\t12.5\t-3e2\r", SpectrumPoint{12.5, -300}},
      {"+1 .5", SpectrumPoint{1, 0.5}},
      {"1. 2E+1", SpectrumPoint{1, 20}},
      {"-0 1e-3", SpectrumPoint{-0.0, 0.001}},
      {std::string("1\0"
                   "2",
                   3),
       SpectrumPoint{1, 2}},      // a NUL separates like a blank
      {"100,5 2", std::nullopt},  // decimal comma
      {"100", std::nullopt},
      {"1 2 3", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"inf 2", std::nullopt},
      {"1 nan", std::nullopt},
      {"0x10 2", std::nullopt},
      {"1e400 2", std::nullopt},  // beyond a double
      {"1e 2", std::nullopt},
      {"- 2", std::nullopt},
      {". 2", std::nullopt},
      {"1.2.3 4", std::nullopt},
      {"++1 2", std::nullopt},
  };
  for (const LineCase& c : cases) {
    const std::optional<SpectrumPoint> point = ParseSpectrumLine(c.line);
    // Stops at the first line accepted or refused wrongly, so c.expected holds a value wherever
    // point does.
    ASSERT_EQ(point.has_value(), c.expected.has_value()) << "line: '" << c.line << "'";
    if (point) {
      EXPECT_EQ(point->position, c.expected->position) << c.line;
      EXPECT_EQ(point->intensity, c.expected->intensity) << c.line;
    }
  }
}

TEST(SpectrumLine, NumbersReadBackToTheNearestDouble) {
  EXPECT_EQ(ParseDecimalNumber("0.1"), 0.1);
  EXPECT_EQ(ParseDecimalNumber("12345.678"), 12345.678);
  EXPECT_EQ(ParseDecimalNumber("1.7976931348623157e308"), 1.7976931348623157e308);
}

TEST(SpectrumLine, KnowsTheDecimalPlaceOfEachNumbersLastDigit) {
  // Short of the cap, the result is the written exponent minus the digits after the point: 1.25e-2
  // gives -2 - 2 = -4. Trailing zeros count, so 100.00 gives -2.
  const struct {
    const char* number;
    int exponent;
  } cases[] = {
      {"100", 0},       {"100.00", -2},
      {"-0.25000", -5}, {"1.", 0},
      {".5", -1},       {"1.5e3", 2},
      {"1.5E+3", 2},    {"2e-4", -4},
      {"1.25e-2", -4},  {"1e99999999", 100'000},  // capped far beyond any double
  };
  for (const auto& c : cases) EXPECT_EQ(LastDigitExponent(c.number), c.exponent) << c.number;
  const auto point = ParseSpectrumLine(" 100.00  0.25000");
  ASSERT_TRUE(point);
  EXPECT_EQ(point->position_exponent, -2);
  EXPECT_EQ(point->intensity_exponent, -5);
}

}  // namespace
}  // namespace quorvane::inspect
