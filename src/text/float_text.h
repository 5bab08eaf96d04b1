#pragma once

#include <string>
#include <string_view>

namespace quorvane::text {

// The general float-to-text form of the displayed parameters: 15 significant digits,
// as short as possible, plain unless the value needs more than 15 integer digits or is below
// 0.0001 in magnitude (then "1.5E-5", "1E20"), NAN, INF and -INF. The decimal separator
// is passed in.
std::string FloatToTextWithSeparator(double value, std::string_view decimal_separator);

}  // namespace quorvane::text
