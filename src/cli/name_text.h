#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::cli {

// The length of the well-formed UTF-8 character that starts `text` (1 to 4), or 0 when its
// first byte does not start one: a stray continuation byte, a cut or overlong sequence, a
// surrogate or a value beyond U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text);

// A native name as shown on a terminal: the name's own characters, except that a backslash
// shows as \\, control characters as \a \b \t \n \v \f \r \e or, like a byte that is not
// UTF-8, as \xHH for each byte. No byte can move the cursor, change the terminal or split
// the line, and two names never look alike.
std::string TerminalName(std::string_view native_name);

// A native name as a JSON text: UTF-8 names as they are; each byte that is not UTF-8 becomes
// the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF), as Python's "surrogateescape" does,
// so os.fsencode() gives back the name's bytes and two names never give the same text.
QString JsonName(std::string_view native_name);

}  // namespace quorvane::cli
