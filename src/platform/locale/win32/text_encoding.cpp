#include "platform/locale/text_encoding.h"

#include <windows.h>

#include "platform/win32/wide_text.h"
#include "text/utf8.h"

namespace quorvane::platform {

int DefaultAnsiCodePage() {
  return static_cast<int>(GetACP());
}

namespace {

// A text of one-byte characters in which a byte the code page leaves undefined reads as
// U+FFFD, as it does on every system the program runs on; the system's own reading would make
// it a private-use character (0xAA of code page 1253 as U+F8F9). Two-byte code pages are read
// as the system reads them.
std::wstring DecodedAnsi(unsigned code_page, std::string_view ansi) {
  CPINFO info{};
  if (ansi.empty() || !GetCPInfo(code_page, &info) || info.MaxCharSize != 1) {
    return WideFromBytes(code_page, ansi);
  }
  // Most texts define every byte: one call reads them whole.
  const int size = static_cast<int>(ansi.size());
  std::wstring wide(ansi.size(), L'\0');
  if (MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, ansi.data(), size, wide.data(), size) ==
      size) {
    return wide;
  }
  wide.clear();
  for (const char byte : ansi) {
    wchar_t character = 0;
    if (MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) != 1) {
      character = L'\uFFFD';
    }
    wide += character;
  }
  return wide;
}

}  // namespace

std::string TextEncoding::AnsiToUtf8(std::string_view ansi) const {
  return Utf8FromWide(DecodedAnsi(static_cast<unsigned>(code_page_), ansi));
}

std::string TextEncoding::Utf8ToAnsi(std::string_view utf8) const {
  return BytesFromWide(static_cast<unsigned>(code_page_), WideFromBytes(CP_UTF8, utf8));
}

// The process's own texts are in the system's ANSI code page already; only an encoding made
// for another locale has to convert them.
std::string TextEncoding::LocaleToAnsi(std::string_view locale_text) const {
  if (static_cast<unsigned>(code_page_) == GetACP()) return std::string(locale_text);
  return BytesFromWide(static_cast<unsigned>(code_page_), WideFromBytes(CP_ACP, locale_text));
}

// Paths are UTF-8 inside the program on Windows (the command line and the system's names are
// read as UTF-8); only an unpaired surrogate of a file name is not, and shows as U+FFFD.
std::string NativePathToUtf8(std::string_view native_path) {
  return text::Utf8WithReplacements(native_path);
}

}  // namespace quorvane::platform
