#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::platform {

// The ANSI code page of a process whose character-type setting is empty: the system's own on
// Windows (GetACP), where the settings are the system's; elsewhere that of the C locale, 1252.
int DefaultAnsiCodePage();

// The 8-bit texts of one character-type locale (LocaleSettings::character_type; empty is the
// process's default, see DefaultAnsiCodePage): its ANSI code page, and the character set that
// the process's own texts (environment, system names) are in. That is the locale's own
// character set on POSIX systems ("UTF-8"), and the system's ANSI code page on Windows.
class TextEncoding {
 public:
  explicit TextEncoding(std::string_view locale_name);

  int AnsiCodePage() const { return code_page_; }

  // The longest start of `ansi` of at most `limit` bytes that ends on a character of the
  // ANSI code page.
  std::string_view AnsiPrefix(std::string_view ansi, std::size_t limit) const;
  // Decodes 8-bit text in the ANSI code page to UTF-8 for display.
  std::string AnsiToUtf8(std::string_view ansi) const;
  // Encodes UTF-8 text into the ANSI code page; characters it cannot hold become "?".
  std::string Utf8ToAnsi(std::string_view utf8) const;
  // Converts text in the process's own character set (the environment's bytes) into the ANSI
  // code page as Windows' ANSI environment block has it: a character the code page cannot
  // hold becomes Windows' best-fit look-alike ("L" for "Ł" in code page 1252), or "?".
  std::string LocaleToAnsi(std::string_view locale_text) const;

 private:
  int code_page_;
  // The locale's own character set by name ("UTF-8", "ISO-8859-7"); Windows does not use it.
  std::string codeset_;
};

// A native path's bytes as UTF-8 for display; the bytes themselves stay what they are. They
// are UTF-8 on POSIX systems (Utf8WithReplacements) and on Windows, where the program reads the
// command line and the system's names as UTF-8.
std::string NativePathToUtf8(std::string_view native_path);

}  // namespace quorvane::platform
