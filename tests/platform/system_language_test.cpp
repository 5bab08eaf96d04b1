#include "platform/system_language.h"

#include <gtest/gtest.h>

#include "platform/local_date.h"
#include "support/scoped_environment_variable.h"

namespace quorvane::platform {
namespace {

TEST(LanguageId, MapsTheProcessLocaleToItsWindowsIdentifier) {
  EXPECT_EQ(LanguageIdForLocale("en_US.UTF-8"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale("de_DE.UTF-8"), 0x0407);
  EXPECT_EQ(LanguageIdForLocale("el_GR.UTF-8"), 0x0408);
  EXPECT_EQ(LanguageIdForLocale("en_GB"), 0x0809);
  EXPECT_EQ(LanguageIdForLocale("de_DE.UTF-8@euro"), 0x0407);
  EXPECT_EQ(LanguageIdForLocale("C"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale("POSIX"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale("C.UTF-8"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale(""), 0x0409);
}

TEST(LocalDate, TodayIsAWholeDayNumberSinceTheEndOf1899) {
  const double today = TodayAsDayNumber();
  EXPECT_EQ(today, static_cast<double>(static_cast<long>(today)));
  // 1 January 2026 is day 46023; the clock of any test machine is later than that.
  EXPECT_GT(today, 46022);
  EXPECT_LT(today, 46023 + 3 * 366);
}

TEST(LocalDate, ShortDateUsesFourDigitYears) {
  const testing::ScopedEnvironmentVariable british("LC_ALL", "en_GB.UTF-8");
  EXPECT_EQ(ShortDateText(39155), "14/03/2007");
}

}  // namespace
}  // namespace quorvane::platform
