#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

// The Windows ANSI code page that 8-bit texts of the records and the environment use for
// the user's locale (LC_ALL, else LC_CTYPE, else LANG): 1253 for Greek, 1251 for Cyrillic,
// 1250 for Central European languages, ..., and 1252 for Western languages and by default.
int AnsiCodePage();
int AnsiCodePageForLocale(std::string_view locale_name);

// Decodes 8-bit text in the ANSI code page to UTF-8 for display.
std::string AnsiToUtf8(std::string_view ansi);
// Encodes UTF-8 text into the ANSI code page; characters it cannot hold become "?".
std::string Utf8ToAnsi(std::string_view utf8);
// Converts text in the locale's character set (the environment's bytes) into the ANSI code
// page; characters it cannot hold become "?".
std::string LocaleToAnsi(std::string_view locale_text);
// A native path's bytes as UTF-8 for display; the bytes themselves stay what they are.
std::string NativePathToUtf8(std::string_view native_path);

}  // namespace quorvane::platform
