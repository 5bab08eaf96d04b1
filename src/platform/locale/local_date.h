#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace quorvane::platform {

// Today's date from the local clock as a day number: days since 30 December 1899, no
// time of day. Windows reads it with GetLocalTime, other systems from the C library's clock
// and time zone.
double TodayAsDayNumber();

// The local calendar day of this instant as a day number; on POSIX systems
// TodayAsDayNumber() gives it for the clock's current instant.
double DayNumberOfInstant(std::time_t instant);

// A civil (proleptic Gregorian) date as a day number.
double DayNumberOfDate(int year, unsigned month, unsigned day);

// The civil date of a day number (its whole days; a time of day is dropped).
struct CivilDate {
  long long year;
  unsigned month;
  unsigned day;
  unsigned day_of_week;  // 0 for Sunday
};
CivilDate CivilDateOfDayNumber(double day_number);

// A short date pattern ("d/M/yy", ICU's or Windows' letters) with its year written with all
// four digits ("d/M/yyyy"); a record's date keeps them even where the locale would not.
std::u16string WithFourDigitYear(std::u16string pattern);

// A day number as text in the short date format of a time locale setting
// (LocaleSettings::time), always with a four-digit year. An empty setting is the C locale on
// POSIX systems and the user's own on Windows.
std::string ShortDateText(double day_number, std::string_view time_locale);

}  // namespace quorvane::platform
