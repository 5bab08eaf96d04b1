#include "platform/text_encoding.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace quorvane::platform {

int DefaultAnsiCodePage() {
  return static_cast<int>(GetACP());
}

std::string TextEncoding::AnsiToUtf8(std::string_view ansi) const {
  return Utf8FromWide(WideFromBytes(static_cast<unsigned>(code_page_), ansi));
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
  return Utf8WithReplacements(native_path);
}

}  // namespace quorvane::platform
