// Dates as a record stores them: day numbers from the end of 1899, the local calendar day of
// an instant, and the short date text of a locale.
#include "platform/locale/local_date.h"

#include <gtest/gtest.h>

#include <ctime>

#include "support/scoped_environment_variable.h"

namespace quorvane::platform {
namespace {

struct CivilDay {
  int year;
  unsigned month, day;
  double day_number;
};

// Day numbers worked out by hand from 30 December 1899 = 0; 1900 and 2100 are not leap
// years, 2000 is.
constexpr CivilDay kCivilDays[] = {
    {1899, 12, 30, 0},    {1900, 1, 1, 2},      {1900, 3, 1, 61},
    {2000, 2, 29, 36585}, {2007, 3, 14, 39155}, {2024, 2, 29, 45351},
    {2029, 1, 1, 47119},  {2100, 2, 28, 73109}, {2100, 3, 1, 73110},
};

TEST(LocalDate, CountsDaysFromTheEndOf1899AcrossLeapYears) {
  for (const CivilDay& civil : kCivilDays) {
    EXPECT_EQ(DayNumberOfDate(civil.year, civil.month, civil.day), civil.day_number)
        << civil.year << '-' << civil.month << '-' << civil.day;
  }
}

TEST(LocalDate, TakesTheCalendarDayOfTheLocalClock) {
  const testing::ScopedEnvironmentVariable utc("TZ", "UTC");
  ::tzset();
  EXPECT_EQ(DayNumberOfInstant(1709208000), 45351);  // 2024-02-29 12:00:00 UTC
  EXPECT_EQ(DayNumberOfInstant(4107542399), 73109);  // 2100-02-28 23:59:59 UTC
  EXPECT_EQ(DayNumberOfInstant(4107542400), 73110);  // 2100-03-01 00:00:00 UTC
  {
    // Five hours behind UTC, the same instant is still the day before.
    const testing::ScopedEnvironmentVariable new_york("TZ", "EST5");
    ::tzset();
    EXPECT_EQ(DayNumberOfInstant(4107542400), 73109);
  }
  ::tzset();
}

TEST(LocalDate, TodayIsAWholeDayNumber) {
  const double today = TodayAsDayNumber();
  EXPECT_EQ(today, static_cast<double>(static_cast<long long>(today)));
  EXPECT_GT(today, 0);
}

TEST(LocalDate, ShortDateUsesFourDigitYears) {
  EXPECT_EQ(ShortDateText(39155, "en_GB.UTF-8"), "14/03/2007");
  EXPECT_EQ(ShortDateText(45351, "en_GB.UTF-8"), "29/02/2024");
  EXPECT_EQ(ShortDateText(73110, "en_GB"), "01/03/2100");
  EXPECT_EQ(ShortDateText(45351, "de_DE.UTF-8"), "29.02.2024");
  // No locale is the C locale's US format, still with four digits.
  EXPECT_EQ(ShortDateText(45351, ""), "2/29/2024");
}

}  // namespace
}  // namespace quorvane::platform
