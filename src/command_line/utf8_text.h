#pragma once

#include <cstddef>
#include <string_view>

namespace quorvane::command_line {

// The length of the well-formed UTF-8 character that starts `text` (1 to 4), or 0 when its
// first byte does not start one: a stray continuation byte, a cut or overlong sequence, a
// surrogate or a value beyond U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text);

}  // namespace quorvane::command_line
