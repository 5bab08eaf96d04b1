#pragma once

#include <string>

namespace quorvane::inspect {

// The shortest text that reads back as the same double, with a point whatever the locale
// ("0.25", "100", "1e+20"). Only for finite values.
std::string ShortestText(double value);

// 10 to the power `exponent`, correctly rounded and so the same on every system: the C
// libraries' pow need not be (MinGW-w64's gives 0.010000000000000002 for 10^-2). Beyond the
// range of a double, infinity or 0.
double PowerOfTen(int exponent);

}  // namespace quorvane::inspect
