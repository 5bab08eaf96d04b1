#include "platform/locale/text_encoding.h"

#include <unicode/ucnv.h>

#include <memory>

#include "text/ansi_code_page.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace quorvane::platform {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

bool IsUtf8(std::string_view codeset) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  std::string name;
  for (const char c : codeset) {
    if (c != '-') name += lower(c);
  }
  return name == "utf8";
}

// Text in the locale's own character set as UTF-16: UTF-8 as the program reads it everywhere,
// another character set ("ISO-8859-7") through ICU, and text of a character set that ICU does
// not know as code page 1252.
std::u16string LocaleToUtf16(const std::string& codeset, std::string_view bytes) {
  if (IsUtf8(codeset)) return text::Utf16FromUtf8(bytes);
  if (bytes.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(codeset.c_str(), &status));
  if (U_FAILURE(status)) return text::CodePage(1252).Read(bytes);
  std::u16string result(bytes.size() * 2 + 2, u'\0');
  const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(result.data()),
                                       static_cast<int32_t>(result.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return {};
  result.resize(static_cast<std::size_t>(length));
  return result;
}

}  // namespace

int DefaultAnsiCodePage() {
  return text::AnsiCodePageForLocale("C");
}

// The ANSI code pages come from the program's own tables of how Windows reads and writes
// them, so that a text reads and is written the same on both systems.
std::string TextEncoding::AnsiToUtf8(std::string_view ansi) const {
  return text::Utf8FromUtf16(text::CodePage(code_page_).Read(ansi));
}

// As Windows writes a text the program converts itself, without look-alikes.
std::string TextEncoding::Utf8ToAnsi(std::string_view utf8) const {
  return text::CodePage(code_page_).Write(text::Utf16FromUtf8(utf8), text::CodePage::Fit::kExact);
}

// As the system's ANSI environment block has the process's texts on Windows: a letter the code
// page lacks becomes its best-fit look-alike ("Łukasz" gives "Lukasz" in code page 1252).
std::string TextEncoding::LocaleToAnsi(std::string_view locale_text) const {
  return text::CodePage(code_page_)
      .Write(LocaleToUtf16(codeset_, locale_text), text::CodePage::Fit::kBestFit);
}

std::string NativePathToUtf8(std::string_view native_path) {
  return text::Utf8WithReplacements(native_path);
}

}  // namespace quorvane::platform
