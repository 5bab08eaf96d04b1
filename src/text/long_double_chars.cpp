/*
 * Reads a long double by passing the range straight to std::from_chars, errors included.
 */
#include "text/long_double_chars.h"

namespace quorvane::text {

std::from_chars_result LongDoubleFromChars(const char* first, const char* last,
                                           long double& value) {
  return std::from_chars(first, last, value);
}

}  // namespace quorvane::text
