#pragma once

#include <string>
#include <string_view>

namespace quorvane::ui::win32 {

// The window's texts are UTF-8 inside the program and UTF-16 at the system's controls: a
// record's 8-bit texts reach the window decoded from the ANSI code page, so they show as that
// code page defines them.
std::wstring Wide(std::string_view utf8_text);
std::string Utf8(std::wstring_view wide_text);

}  // namespace quorvane::ui::win32
