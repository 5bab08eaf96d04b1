#pragma once

#include <optional>

#include "text/decimal_syntax.h"

namespace quorvane::text {

// The number's magnitude (its sign left to the caller) rounded to the nearest x87 extended
// value, ties to even, with integer arithmetic alone: no C library, no locale, and the same
// bits on every system. It takes the numbers a spectrum line holds, those of at most 19
// significant digits whose value is the digits times 10^-26 to 10^27, and gives nothing for
// any other number, or where long double is not the x87 format, so that the caller reads it
// the slow way. Within that range every value is a normal number, so no underflow or
// overflow rule applies.
std::optional<long double> ShortDecimalMagnitude(const DecimalNumber& number);

}  // namespace quorvane::text
