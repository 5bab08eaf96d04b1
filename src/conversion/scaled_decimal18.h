#pragma once

#include <cstdint>
#include <optional>

#include "conversion/decimal18.h"

namespace quorvane::conversion {

// The 18 digits of mantissa x 2^binary_exponent (mantissa not zero) from one multiplication by
// a power of ten held to 128 bits, with no big numbers and no division. The power is a little
// too small, never too large, and the error is bounded: where it could change a digit (the
// value sits this close to a tie in its 18th digit, or to a power of ten), the answer is
// nothing and the caller takes the exact way. Any answer given is the exact one.
std::optional<Decimal18> ScaledDecimal18(std::uint64_t mantissa, int binary_exponent);

}  // namespace quorvane::conversion
