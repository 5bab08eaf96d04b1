#pragma once

#include <string>

#include "conversion/fixed_point_text.h"

namespace quorvane::conversion::reference {

Decimal18 ToDecimal18(long double magnitude);

// What FixedPointText gave before it was made faster, digit by digit.
std::string FixedPointTextReference(long double value, int width, int decimals);

}  // namespace quorvane::conversion::reference
