/*
 * Converts text between UTF-8, an ANSI code page and the locale's character set, always by way of
 * UTF-16: ToUnicode decodes and FromUnicode encodes. The TextEncoding methods differ in the
 * character sets they pair and in how a missing character is written. A failed conversion gives an
 * empty text, just as empty input does.
 */
#include "platform/text_encoding.h"

#include <unicode/ucnv.h>

#include <memory>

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

std::string FromUnicode(const std::string& charset, const std::u16string& text,
                        bool question_mark_for_missing) {
  if (text.empty()) return {};
  Converter converter = OpenConverter(charset);
  UErrorCode status = U_ZERO_ERROR;
  // Without this the converter writes its own substitute for a character that the target set
  // lacks.
  if (question_mark_for_missing) ucnv_setSubstChars(converter.get(), "?", 1, &status);
  std::string result(text.size() * 4 + 4, '\0');
  // Cleared because ICU functions do nothing when status already holds a failure; a refused
  // substitute must not stop the conversion.
  status = U_ZERO_ERROR;
  const int32_t length = ucnv_fromUChars(
      converter.get(), result.data(), static_cast<int32_t>(result.size()),
      reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return {};
  result.resize(static_cast<std::size_t>(length));
  return result;
}

std::string AnsiConverterName(int code_page) {
  return "windows-" + std::to_string(code_page);
}

}  // namespace

int DefaultAnsiCodePage() {
  return AnsiCodePageForLocale("C");
}

std::string TextEncoding::AnsiToUtf8(std::string_view ansi) const {
  return FromUnicode("UTF-8", ToUnicode(AnsiConverterName(code_page_), ansi), false);
}

std::string TextEncoding::Utf8ToAnsi(std::string_view utf8) const {
  return FromUnicode(AnsiConverterName(code_page_), ToUnicode("UTF-8", utf8), true);
}

std::string TextEncoding::LocaleToAnsi(std::string_view locale_text) const {
  return FromUnicode(AnsiConverterName(code_page_), ToUnicode(codeset_, locale_text), true);
}

std::string NativePathToUtf8(std::string_view native_path) {
  return Utf8WithReplacements(native_path);
}

}  // namespace quorvane::platform
