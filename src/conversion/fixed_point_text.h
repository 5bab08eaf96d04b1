#pragma once

#include <string>

#include "conversion/decimal18.h"

namespace quorvane::conversion {

// The value as a fixed-point field: right-aligned in `width` characters with `decimals`
// decimals and "." as the point, whatever the locale. The value is first taken to 18
// significant digits, then rounded half away from zero, so a value that sits just below a
// tie only because of its binary form still rounds up. A negative value keeps its "-" even
// when it rounds to zero; the sign bit decides, so a negative zero is written "-0.00". A longer
// text widens the field, it is never cut. From 10^36 on the value is written as " 1.0E+0036" (blank
// or "-", two digits, four exponent digits); not-a-number and infinities as "Nan", "+Inf" and
// "-Inf".
std::string FixedPointText(long double value, int width, int decimals);

// The same field written at the end of `out`, in place: a line is built without a string for
// each of its fields.
void AppendFixedPointText(std::string& out, long double value, int width, int decimals);

}  // namespace quorvane::conversion
