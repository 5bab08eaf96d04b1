#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace quorvane::platform {

// Today's date from the local clock as a day number: days since 30 December 1899, no
// time of day.
double TodayAsDayNumber();

// The local calendar day of this instant as a day number; TodayAsDayNumber() gives it for
// the clock's current instant.
double DayNumberOfInstant(std::time_t instant);

// A civil (proleptic Gregorian) date as a day number.
double DayNumberOfDate(int year, unsigned month, unsigned day);

// A day number as text in the short date format of a time locale setting
// (LocaleSettings::time), always with a four-digit year.
std::string ShortDateText(double day_number, std::string_view time_locale);

}  // namespace quorvane::platform
