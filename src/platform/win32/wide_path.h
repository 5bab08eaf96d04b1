#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

// Paths on Windows are UTF-16 inside the system calls and UTF-8 in the rest of the program
// (with an unpaired surrogate as text/wtf8.h writes it), so any file name survives the way
// there and back, whatever the ANSI code page.

// The wide form of a path for the system calls. A path too long for the system's classic limit
// is made absolute and given the "\\?\" prefix, under which the limit does not apply;
// a path that already has a prefix of that kind ("\\?\", "\\.\") is left as it is.
std::wstring WidePath(std::string_view path);

// The text of a path in UTF-16, as it is: no prefix, no cleaning.
std::wstring WideFromWtf8(std::string_view path);

// The full path name of `path`, as the system makes it against the current folder ("/" to
// "\", "." and ".." taken out); `path` itself when the system cannot make it.
std::wstring FullWidePath(const std::wstring& path);

// The program's form of a wide path or name that the system gave.
std::string NarrowPath(std::wstring_view wide);

}  // namespace quorvane::platform
