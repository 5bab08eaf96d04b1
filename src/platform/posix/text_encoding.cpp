#include "platform/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>
#include <optional>

namespace quorvane::platform {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter OpenConverter(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name.c_str(), &status));
  // A character set ICU does not know is treated as windows-1252, so the text is still converted,
  // though its non-ASCII characters may come out as others.
  if (U_FAILURE(status)) {
    status = U_ZERO_ERROR;
    converter.reset(ucnv_open("windows-1252", &status));
  }
  return converter;
}

std::u16string ToUnicode(const std::string& charset, std::string_view bytes) {
  if (bytes.empty()) return {};
  Converter converter = OpenConverter(charset);
  // Three bytes get room for 8 units. Running out of room would be an ICU failure and so give an
  // empty text.
  std::u16string result(bytes.size() * 2 + 2, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(result.data()),
                                       static_cast<int32_t>(result.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return {};
  result.resize(static_cast<std::size_t>(length));
  return result;
}

// Where ICU's tables of the ANSI code pages and Windows' own differ, Windows' reading, so that
// a text reads and is written the same on both systems: 0xAA is undefined in code page 1253
// (ICU reads it as U+00AA), 0xCA is U+05BA in code page 1255 (ICU leaves it undefined).
struct WindowsByte {
  int code_page;
  char byte;
  char16_t character;  // U+FFFD: undefined
};
constexpr WindowsByte kWindowsBytes[] = {{1253, '\xAA', u'\uFFFD'}, {1255, '\xCA', u'\u05BA'}};

// The byte Windows writes for a character ICU's table of the code page lacks, if any.
std::optional<char> WindowsByteFor(int code_page, UChar32 character) {
  for (const WindowsByte& entry : kWindowsBytes) {
    if (entry.code_page == code_page && entry.character != u'\uFFFD' &&
        entry.character == character) {
      return entry.byte;
    }
  }
  return std::nullopt;
}

// ICU's own substitution leaves out the characters Unicode calls default-ignorable (a
// zero-width space, a byte-order mark, variation selectors) without a trace; every character
// the code page cannot hold becomes "?" instead, as Windows writes it.
void SubstituteEveryMissingCharacter(const void* context, UConverterFromUnicodeArgs* arguments,
                                     const UChar* /*units*/, int32_t /*length*/, UChar32 character,
                                     UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;  // the converter is reset, closed or cloned
  *error = U_ZERO_ERROR;
  const int code_page = *static_cast<const int*>(context);
  const char byte = WindowsByteFor(code_page, character).value_or('?');
  ucnv_cbFromUWriteBytes(arguments, &byte, 1, 0, error);
}

// `code_page` is that of `charset` when it is an ANSI code page, 0 for another character set;
// characters it cannot hold become "?".
std::string FromUnicode(const std::string& charset, std::u16string text, int code_page) {
  if (text.empty()) return {};
  Converter converter = OpenConverter(charset);
  UErrorCode status = U_ZERO_ERROR;
  if (code_page != 0) {
    for (const WindowsByte& entry : kWindowsBytes) {
      // A character that ICU's table holds and Windows' does not.
      if (entry.code_page == code_page && entry.character == u'\uFFFD') {
        for (char16_t& unit : text) {
          if (unit == static_cast<unsigned char>(entry.byte)) unit = u'\uFFFD';
        }
      }
    }
    ucnv_setFromUCallBack(converter.get(), SubstituteEveryMissingCharacter, &code_page, nullptr,
                          nullptr, &status);
  }
  std::string result(text.size() * 4 + 4, '\0');
  status = U_ZERO_ERROR;
  const int32_t length = ucnv_fromUChars(
      converter.get(), result.data(), static_cast<int32_t>(result.size()),
      reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return {};
  result.resize(static_cast<std::size_t>(length));
  return result;
}

// Text in an ANSI code page as UTF-16, with the bytes where Windows reads the code page
// otherwise than ICU read as Windows reads them. The code pages concerned have one byte a
// character, so the n-th character read is the n-th byte's.
std::u16string FromAnsi(int code_page, const std::string& charset, std::string_view bytes) {
  std::u16string text = ToUnicode(charset, bytes);
  if (text.size() != bytes.size()) return text;
  for (const WindowsByte& entry : kWindowsBytes) {
    if (entry.code_page != code_page) continue;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == entry.byte) text[i] = entry.character;
    }
  }
  return text;
}

std::string AnsiConverterName(int code_page) {
  return "windows-" + std::to_string(code_page);
}

}  // namespace

int DefaultAnsiCodePage() {
  return AnsiCodePageForLocale("C");
}

std::string TextEncoding::AnsiToUtf8(std::string_view ansi) const {
  return FromUnicode("UTF-8", FromAnsi(code_page_, AnsiConverterName(code_page_), ansi), 0);
}

std::string TextEncoding::Utf8ToAnsi(std::string_view utf8) const {
  return FromUnicode(AnsiConverterName(code_page_), ToUnicode("UTF-8", utf8), code_page_);
}

std::string TextEncoding::LocaleToAnsi(std::string_view locale_text) const {
  return FromUnicode(AnsiConverterName(code_page_), ToUnicode(codeset_, locale_text), code_page_);
}

std::string NativePathToUtf8(std::string_view native_path) {
  return Utf8WithReplacements(native_path);
}

}  // namespace quorvane::platform
