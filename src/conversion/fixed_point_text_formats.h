#pragma once

#include "conversion/decimal18.h"

namespace quorvane::conversion {

// The conversion of ToDecimal18 for the formats `long double` has on other platforms, so that
// each is exercised on any machine: IEEE binary64 (53 significant bits, the `long double` of
// MSVC) and IEEE binary128 (113 bits, that of Linux on aarch64). `long double` itself takes the
// same code for its own format. Exact for a finite, non-negative value.
Decimal18 Binary64ToDecimal18(double magnitude);

#if defined(__SIZEOF_FLOAT128__)
__extension__ typedef __float128 Binary128;
Decimal18 Binary128ToDecimal18(Binary128 magnitude);
#endif

}  // namespace quorvane::conversion
