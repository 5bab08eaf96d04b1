/*
 * Converts UTF-16 to UTF-8 and back, letting unpaired surrogates through as code points of their
 * own; bytes that cannot be read become U+FFFD, so only that direction loses anything.
 */
#include "platform/wtf8.h"

#include "text/utf8.h"

namespace quorvane::platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf16(std::u16string& out, char32_t code_point) {
  if (code_point < 0x10000) {
    // A lone surrogate from three bytes that stood for one, or any other unit.
    out += static_cast<char16_t>(code_point);
    return;
  }
  // U+1F600 leaves 0xF600 here: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
  // give 0xDE00.
  code_point -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (code_point >> 10));
  out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
}

}  // namespace

std::string Wtf8FromUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    // A high surrogate at the very end, or without a low one after it, is passed on alone.
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
      ++i;
    }
    text::AppendUtf8(out, unit);
  }
  return out;
}

std::u16string Utf16FromWtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const text::Utf8Character character =
        text::ReadUtf8Character(bytes, text::Surrogates::kAccepted);
    // Dropping a single byte keeps the loop moving and lets reading resume at the next one.
    if (character.length == 0) {
      out += kReplacement;
      bytes.remove_prefix(1);
      continue;
    }
    AppendUtf16(out, character.code_point);
    bytes.remove_prefix(character.length);
  }
  return out;
}

}  // namespace quorvane::platform
