#pragma once

#include <string_view>

#include "platform/text_encoding.h"

namespace quorvane::environment {

// Whether two 8-bit names in the ANSI code page are the same text when letter case is
// ignored, as the user's locale sees letters; `encoding` decodes names outside ASCII.
bool SameTextIgnoringCase(std::string_view first, std::string_view second,
                          const platform::TextEncoding& encoding);

}  // namespace quorvane::environment
