/*
 * ReadUtf8Character alone judges what is well-formed, and both loops that read UTF-8 here rely on
 * it. Each takes one character from the front and drops its bytes; on a length of 0 it writes
 * U+FFFD and drops a single byte, so every pass shortens the input and reading resumes at the very
 * next byte. The two Append functions are the encoders and check nothing: a code point must
 * already be at most U+10FFFF.
 */
#include "text/utf8.h"

namespace quorvane::text {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void AppendUtf16(std::u16string& units, char32_t code_point) {
  if (code_point < 0x10000) {
    units += static_cast<char16_t>(code_point);
    return;
  }
  // What is left fits in 20 bits, ten for each unit: U+1F600 leaves 0xF600, whose upper part 0x3D
  // gives 0xD83D and lower part 0x200 gives 0xDE00.
  code_point -= 0x10000;
  units += static_cast<char16_t>(0xD800 + (code_point >> 10));
  units += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
}

Utf8Character ReadUtf8Character(std::string_view text, Surrogates surrogates) {
  if (text.empty()) return {};
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The second byte's range depends on the first, which rules out overlong forms, surrogates
  // and values beyond U+10FFFF; the bytes after it are plain continuation bytes.
  std::size_t length = 0;
  char32_t code_point = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 match no branch, since they could only begin overlong forms of values below
  // 0x80.
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2, code_point = lead & 0x1Fu;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3, code_point = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED && surrogates == Surrogates::kRefused) high = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4, code_point = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  // The size is tested first, so a cut sequence is refused before byte(1) or a later byte is read.
  if (text.size() < length || !InRange(byte(1), low, high)) return {};
  for (std::size_t at = 1; at < length; ++at) {
    if (!InRange(byte(at), 0x80, 0xBF)) return {};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code_point = (code_point << 6) | (byte(at) & 0x3Fu);
  }
  return {code_point, length};
}

void AppendUtf8(std::string& text, char32_t code_point) {
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    text += static_cast<char>(0xC0 | (code_point >> 6));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += static_cast<char>(0xE0 | (code_point >> 12));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code_point >> 18));
    text += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::u16string Utf16FromUtf8(std::string_view text, Surrogates surrogates) {
  std::u16string units;
  // Enough for any input, as no character takes more units than it has bytes and a bad byte gives
  // one unit.
  units.reserve(text.size());
  while (!text.empty()) {
    const Utf8Character character = ReadUtf8Character(text, surrogates);
    if (character.length == 0) {
      units += kReplacement;
      text.remove_prefix(1);
    } else {
      AppendUtf16(units, character.code_point);
      text.remove_prefix(character.length);
    }
  }
  return units;
}

std::string Utf8FromUtf16(std::u16string_view units, Surrogates surrogates) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    // A proper pair is joined in both modes; the setting matters only for a surrogate left alone,
    // including a high one at the very end.
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
      ++i;
    } else if ((IsHighSurrogate(unit) || IsLowSurrogate(unit)) &&
               surrogates == Surrogates::kRefused) {
      unit = kReplacement;
    }
    AppendUtf8(text, unit);
  }
  return text;
}

std::string Utf8WithReplacements(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = Utf8CharacterLength(bytes);
    if (length == 0) {
      text.append(kReplacementBytes);
      bytes.remove_prefix(1);
    } else {
      // Well-formed bytes are copied as they stand, with no need to encode them again.
      text.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

}  // namespace quorvane::text
