#pragma once

#include <string>

namespace quorvane::inspect {

// The shortest text that reads back as the same double, with a point whatever the locale
// ("0.25", "100", "1e+20"). Only for finite values.
std::string ShortestText(double value);

}  // namespace quorvane::inspect
