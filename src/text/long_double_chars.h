#pragma once

#include <charconv>

namespace quorvane::text {

// std::from_chars for long double, in the x87 extended format on both systems: correctly
// rounded, and out of range (the value left as it was) for a value too large for the format
// or too small for its normal numbers. MinGW's own from_chars reads a long double with no
// more than a double's precision and range.
std::from_chars_result LongDoubleFromChars(const char* first, const char* last, long double& value);

}  // namespace quorvane::text
