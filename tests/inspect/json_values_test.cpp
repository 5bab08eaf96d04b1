/*
 * Pins down two conversions by example: day numbers to ISO dates, and language ids to hexadecimal
 * text. A day number outside the years 1 to 9999, or one that is not a number, must give no date
 * at all.
 */
#include "inspect/json_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace quorvane::inspect {
namespace {

TEST(JsonValues, DayNumbersBecomeIsoDatesCountedFromTheLastDaysOf1899) {
  const struct {
    double day;
    std::optional<std::string> iso;
  } cases[] = {
      {0, "1899-12-30"},        {1, "1899-12-31"},
      {2, "1900-01-01"},        {61, "1900-03-01"},  // 1900 was no leap year
      {45'000, "2023-03-15"},   {45'000.75, "2023-03-15"},
      {-1.25, "1899-12-29"},  // the time of day does not move a date before day 0 back
      {-693'593, "0001-01-01"}, {2'958'465, "9999-12-31"},
      {-693'594, std::nullopt}, {2'958'466, std::nullopt},
      {1e300, std::nullopt},    {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  // The optionals are compared whole, so a date where none is due fails just as a wrong date does.
  for (const auto& c : cases) EXPECT_EQ(IsoDateOfDayNumber(c.day), c.iso) << c.day;
}

TEST(JsonValues, LanguageIdsAsFourHexDigitsOrMoreWhenTheyNeedThem) {
  EXPECT_EQ(LanguageIdHex(0x0409), "0x0409");
  EXPECT_EQ(LanguageIdHex(0x0C0A), "0x0C0A");
  EXPECT_EQ(LanguageIdHex(0), "0x0000");
  EXPECT_EQ(LanguageIdHex(0x12345), "0x12345");
  EXPECT_EQ(LanguageIdHex(-1), "0xFFFFFFFF");
}

}  // namespace
}  // namespace quorvane::inspect
