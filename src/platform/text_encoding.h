#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::platform {

// The Windows ANSI code page that 8-bit texts of the records and the environment use for a
// locale: 1253 for Greek, 1251 for Cyrillic, 1250 for Central European languages, ..., and
// 1252 for Western languages and by default. A "@latin" modifier selects the Latin script
// where a language has two ("sr_RS@latin").
int AnsiCodePageForLocale(std::string_view locale_name);

// The ANSI code page of a process whose character-type setting is empty: the system's own on
// Windows (GetACP), where the settings are the system's; elsewhere that of the C locale, 1252.
int DefaultAnsiCodePage();

// Whether the byte begins a two-byte character in this code page (932, 936, 949, 950).
bool IsLeadByte(int code_page, unsigned char byte);
// The length of the longest start of `ansi` of at most `limit` bytes that does not split a
// two-byte character of the code page.
std::size_t AnsiPrefixLength(std::string_view ansi, std::size_t limit, int code_page);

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

// Bytes read as UTF-8, with each byte that does not begin a well-formed character (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF)
// replaced by U+FFFD, and a byte-order mark at the very start left out.
std::string Utf8WithReplacements(std::string_view bytes);

// A native path's bytes as UTF-8 for display; the bytes themselves stay what they are. They
// are UTF-8 on POSIX systems (Utf8WithReplacements) and on Windows, where the program reads the
// command line and the system's names as UTF-8.
std::string NativePathToUtf8(std::string_view native_path);

}  // namespace quorvane::platform
