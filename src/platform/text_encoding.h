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

// Whether the byte begins a two-byte character in this code page (932, 936, 949, 950).
bool IsLeadByte(int code_page, unsigned char byte);
// The length of the longest start of `ansi` of at most `limit` bytes that does not split a
// two-byte character of the code page.
std::size_t AnsiPrefixLength(std::string_view ansi, std::size_t limit, int code_page);

// The 8-bit texts of one character-type locale (LocaleSettings::character_type; empty is the
// C locale): its ANSI code page and its own character set, which the environment's bytes use.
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
  // Converts text in the locale's character set (the environment's bytes) into the ANSI code
  // page; characters it cannot hold become "?".
  std::string LocaleToAnsi(std::string_view locale_text) const;

 private:
  std::string AnsiConverterName() const;

  int code_page_;
  std::string codeset_;
};

// A native path's bytes as UTF-8 for display; the bytes themselves stay what they are.
std::string NativePathToUtf8(std::string_view native_path);

}  // namespace quorvane::platform
