#include "platform/files/name_compare.h"

#include <windows.h>

#include <limits>

namespace quorvane::platform {

bool SameTextIgnoringCase(std::string_view first, std::string_view second,
                          const TextEncoding& /*encoding*/) {
  // Names come from environment blocks, far below the length a comparison can take.
  constexpr std::size_t kLongest = std::numeric_limits<int>::max();
  if (first.size() > kLongest || second.size() > kLongest) return false;
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, first.data(),
                        static_cast<int>(first.size()), second.data(),
                        static_cast<int>(second.size())) == CSTR_EQUAL;
}

}  // namespace quorvane::platform
