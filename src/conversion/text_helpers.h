#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::conversion {

// The message the user sees for a failed file operation's result code.
std::string IOErrorText(std::int32_t code);

// The n-th comma-separated field of a comma list (n counted from 1), at most 30 characters.
// A list without commas gives itself for n = 1 and "0.0" otherwise; asking beyond the last
// field gives the last field.
std::string ListField(std::string_view text, std::int32_t n);

// The same text with every "," replaced by ".".
std::string CommaToPoint(std::string_view text);

}  // namespace quorvane::conversion
