#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane::inspect {

// A day number (days since 30 December 1899) as an ISO date "YYYY-MM-DD"; a time-of-day
// fraction is cut off towards zero, as the older tool's date decoding does. Nothing for
// values outside the years 1 to 9999 or not a number.
std::optional<std::string> IsoDateOfDayNumber(double day_number);

// A 16-bit language identifier as "0x" and four upper-case hex digits; wider values get
// as many digits as they need.
std::string LanguageIdHex(std::int32_t language_id);

}  // namespace quorvane::inspect
