#pragma once

#include <string_view>

namespace quorvane::environment {

// Whether two 8-bit names in the ANSI code page are the same text when letter case is
// ignored, as the user's locale sees letters.
bool SameTextIgnoringCase(std::string_view first, std::string_view second);

}  // namespace quorvane::environment
