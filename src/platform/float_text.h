#pragma once

#include <string>

namespace quorvane::platform {

// The general float-to-text form of the displayed parameters: 15 significant digits,
// as short as possible, plain unless the value needs more than 15 integer digits or is below
// 0.0001 in magnitude (then "1.5E-5", "1E20"), NAN, INF and -INF. The decimal separator
// is passed in.
std::string FloatToTextWithSeparator(double value, std::string_view decimal_separator);

// The decimal separator of a numeric locale setting (LocaleSettings::numeric) as UTF-8.
std::string DecimalSeparator(std::string_view numeric_locale);

}  // namespace quorvane::platform
