// The parts of the system services that are plain computation, the same on every platform:
// calendar arithmetic, date patterns, locale names and UTF-8 clean-up.
#include <gtest/gtest.h>

#include <string>

#include "platform/locale/local_date.h"
#include "platform/locale/text_encoding.h"
#include "platform/locale/user_locale.h"

namespace quorvane::platform {
namespace {

TEST(CivilDate, IsTheInverseOfTheDayNumberOverCenturies) {
  // From 1 January 1601 to the end of 2400: every kind of leap year and century.
  const double first = DayNumberOfDate(1601, 1, 1);
  const double last = DayNumberOfDate(2400, 12, 31);
  for (double day = first; day <= last; ++day) {
    const CivilDate date = CivilDateOfDayNumber(day);
    ASSERT_EQ(DayNumberOfDate(static_cast<int>(date.year), date.month, date.day), day)
        << date.year << '-' << date.month << '-' << date.day;
  }
}

TEST(CivilDate, GivesTheDateAndWeekdayOfKnownDays) {
  struct Case {
    double day_number;
    CivilDate expected;
  };
  const Case cases[] = {
      {0, {1899, 12, 30, 6}},        // a Saturday
      {2, {1900, 1, 1, 1}},          // a Monday
      {36526, {2000, 1, 1, 6}},      // a Saturday
      {45351, {2024, 2, 29, 4}},     // a Thursday
      {73110, {2100, 3, 1, 1}},      // a Monday
      {-1, {1899, 12, 29, 5}},       // a Friday
      {45351.75, {2024, 2, 29, 4}},  // the time of day is dropped
  };
  for (const Case& c : cases) {
    const CivilDate date = CivilDateOfDayNumber(c.day_number);
    EXPECT_EQ(date.year, c.expected.year) << c.day_number;
    EXPECT_EQ(date.month, c.expected.month) << c.day_number;
    EXPECT_EQ(date.day, c.expected.day) << c.day_number;
    EXPECT_EQ(date.day_of_week, c.expected.day_of_week) << c.day_number;
  }
}

TEST(ShortDatePattern, TheYearIsWidenedToFourDigits) {
  struct Case {
    std::u16string pattern;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"d/M/yy", u"d/M/yyyy"}, {u"dd.MM.yyyy", u"dd.MM.yyyy"}, {u"y-MM-dd", u"yyyy-MM-dd"},
      {u"M/d/y", u"M/d/yyyy"},  {u"dd MMM", u"dd MMM"},         {u"d. M. yy", u"d. M. yyyy"},
  };
  for (const Case& c : cases) EXPECT_TRUE(WithFourDigitYear(c.pattern) == c.expected);
}

TEST(LocaleNames, SettingsBecomeWindowsLocaleNames) {
  struct Case {
    const char* setting;
    const char* expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "de-DE"},
      {"de_DE.UTF-8@euro", "de-DE"},
      {"el_GR", "el-GR"},
      {"sr_RS@latin", "sr-Latn-RS"},
      {"sr_RS.UTF-8@cyrillic", "sr-Cyrl-RS"},
      {"fr", "fr"},
      {"C", "en-US"},
      {"POSIX", "en-US"},
      {"C.UTF-8", "en-US"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsLocaleName(c.setting), c.expected) << c.setting;
}

TEST(LocaleNames, OnlyScriptModifiersNameAScript) {
  EXPECT_EQ(LocaleScript("sr_RS@latin"), "Latn");
  EXPECT_EQ(LocaleScript("sr_RS.UTF-8@cyrillic"), "Cyrl");
  EXPECT_EQ(LocaleScript("de_DE@euro"), "");
  EXPECT_EQ(LocaleScript("de_DE.UTF-8"), "");
}

}  // namespace
}  // namespace quorvane::platform
