#pragma once

#include <string>

namespace quorvane::platform {

// The general float-to-text form of the displayed parameters: 15 significant digits,
// as short as possible, plain unless the value needs more than 15 integer digits or is below
// 0.0001 in magnitude (then "1.5E-5", "1E20"), NAN, INF and -INF. The decimal separator
// is passed in; FloatToText uses the user's locale setting.
std::string FloatToTextWithSeparator(double value, std::string_view decimal_separator);
std::string FloatToText(double value);

// The user's decimal separator as UTF-8 (from LC_ALL, LC_NUMERIC or LANG).
std::string DecimalSeparator();

}  // namespace quorvane::platform
