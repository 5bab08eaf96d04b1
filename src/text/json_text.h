#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::text {

// JSON as the programs write it: compact, on one line, with an object's members sorted by
// name, characters beyond ASCII as they are and control characters escaped. Each function
// gives the text of one value, ready to go into an array or an object.

inline constexpr std::string_view kJsonNull = "null";

std::string JsonBool(bool value);
std::string JsonInteger(std::int64_t value);

// A UTF-8 text as a JSON string. Each byte that is not part of a well-formed UTF-8 character
// becomes U+FFFD.
std::string JsonString(std::string_view utf8);

// A native name as a JSON string: its UTF-8 characters as they are; each byte that is not
// UTF-8 becomes the lone surrogate U+DC00 + byte (\udc80 to \udcff), as Python's
// "surrogateescape" does, so that os.fsencode() gives back the name's bytes and two names
// never give the same text.
std::string JsonNameString(std::string_view native_name);

// An object's members: each name with its value's JSON text.
using JsonMembers = std::map<std::string, std::string>;
// The object, its members in the order of their names' bytes.
std::string JsonObject(const JsonMembers& members);

// An array of values' JSON texts.
std::string JsonArray(const std::vector<std::string>& values);

}  // namespace quorvane::text
