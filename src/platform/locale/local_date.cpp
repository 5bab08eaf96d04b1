/*
 * Converts between civil dates and day numbers, and widens the year of date patterns. The way back
 * splits a day number into eras of 146097 days, then years, then months, with years that begin in
 * March.
 */
#include "platform/locale/local_date.h"

#include <cmath>

namespace quorvane::platform {
namespace {

// 1 January 1970 counted from 30 December 1899, a Saturday.
constexpr long long kUnixEpochDay = 25569;
constexpr long long kSaturday = 6;

// Days from 1 January 1970 to the civil date (proleptic Gregorian).
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const auto year_of_era = static_cast<unsigned>(year - era * 400);
  // Months count from March, so the leap day comes last and (153 * m + 2) / 5 is the number of
  // days before month m: April is 1 and gives 31.
  const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<long long>(day_of_era) - 719468;
}

}  // namespace

double DayNumberOfDate(int year, unsigned month, unsigned day) {
  return static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
}

CivilDate CivilDateOfDayNumber(double day_number) {
  // The inverse of DaysFromCivil, in eras of 400 years counted from 1 March of year 0.
  const auto days_since_1970 = static_cast<long long>(std::floor(day_number)) - kUnixEpochDay;
  const long long shifted = days_since_1970 + 719468;
  // Division truncates towards zero, so a negative count is lowered first: -1 gives era -1 and day
  // 146096 of it, not a negative day.
  const long long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(shifted - era * 146097);
  // Leap days are taken out before dividing, so day 1460, the last of a four-year cycle, gives
  // 1459 / 365 = 3 and not year 4.
  const unsigned year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned month_from_march = (5 * day_of_year + 2) / 153;
  CivilDate date{};
  date.day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
  date.month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
  date.year = static_cast<long long>(year_of_era) + era * 400 + (date.month <= 2 ? 1 : 0);
  // Day number 0 gives 6, Saturday; % keeps the sign, so -7 gives -1, which becomes 6 as well.
  const long long weekday = (days_since_1970 + kUnixEpochDay + kSaturday) % 7;
  date.day_of_week = static_cast<unsigned>(weekday < 0 ? weekday + 7 : weekday);
  return date;
}

std::u16string WithFourDigitYear(std::u16string pattern) {
  // Checked first, because "yy" is also found inside "yyyy" and would widen it to six letters.
  if (pattern.find(u"yyyy") != std::u16string::npos) return pattern;
  if (const auto at = pattern.find(u"yy"); at != std::u16string::npos) {
    pattern.replace(at, 2, u"yyyy");
  } else if (const auto single = pattern.find(u'y'); single != std::u16string::npos) {
    pattern.replace(single, 1, u"yyyy");
  }
  return pattern;
}

}  // namespace quorvane::platform
