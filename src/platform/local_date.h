#pragma once

#include <string>

namespace quorvane::platform {

// Today's date from the local clock as a day number: days since 30 December 1899, no
// time of day.
double TodayAsDayNumber();

// A day number as text in the user's short date format (always with a four-digit year).
std::string ShortDateText(double day_number);

}  // namespace quorvane::platform
