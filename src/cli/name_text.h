#pragma once

#include <string>
#include <string_view>

namespace quorvane::cli {

// A native name as shown on a terminal: the name's own characters, except that a backslash
// shows as \\ (but not on Windows, where it separates folders), control characters as
// \a \b \t \n \v \f \r \e or, like a byte that is not UTF-8, as \xHH for each byte. No byte can
// move the cursor, change the terminal or split the line, and two names never look alike. (In JSON
// a name is text::JsonNameString().)
std::string TerminalName(std::string_view native_name);

}  // namespace quorvane::cli
