#include "platform/files/name_compare.h"

#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>

#include "platform/locale/text_encoding.h"

namespace quorvane::platform {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameAsciiIgnoringCase(std::string_view first, std::string_view second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

icu::UnicodeString DecodeAnsi(std::string_view ansi, const TextEncoding& encoding) {
  const std::string utf8 = encoding.AnsiToUtf8(ansi);
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

}  // namespace

bool SameTextIgnoringCase(std::string_view first, std::string_view second,
                          const TextEncoding& encoding) {
  // Every ANSI code page keeps the ASCII letters where ASCII has them, and a text of ASCII
  // bytes only holds no lead byte of a double-byte character either.
  if (IsAscii(first) && IsAscii(second)) return SameAsciiIgnoringCase(first, second);
  const icu::UnicodeString first_text = DecodeAnsi(first, encoding);
  const icu::UnicodeString second_text = DecodeAnsi(second, encoding);
  // A text the code page cannot decode is compared letter by letter in ASCII instead.
  if ((first_text.isEmpty() && !first.empty()) || (second_text.isEmpty() && !second.empty())) {
    return SameAsciiIgnoringCase(first, second);
  }
  return first_text.caseCompare(second_text, U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace quorvane::platform
