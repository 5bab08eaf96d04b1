#pragma once

#include <string_view>

#include "platform/locale/text_encoding.h"

namespace quorvane::platform {

// Whether two 8-bit names in the ANSI code page are the same text when letter case is
// ignored, as the user's locale sees letters. Windows compares them itself (CompareStringA
// in the user's default locale, ignoring case); elsewhere `encoding` decodes names outside
// ASCII and their case-folded forms are compared.
bool SameTextIgnoringCase(std::string_view first, std::string_view second,
                          const TextEncoding& encoding);

}  // namespace quorvane::platform
