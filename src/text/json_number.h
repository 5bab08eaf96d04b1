#pragma once

#include <string>

namespace quorvane::text {

// A double as a JSON number: a whole number up to 2^53 in full (0 for either zero); any
// other value in the fewest digits that read back as the same value, in plain or exponent
// notation, whichever is shorter (plain when both are as long). An exponent has its sign
// and at least two digits: 1e-05, 1e+16. JSON has no NaN or infinities: they are null.
std::string JsonNumber(double value);

}  // namespace quorvane::text
