#include "cli/name_text.h"

namespace quorvane::cli {
namespace {

// Where the second byte of a sequence must lie, by its first byte, so that no value comes
// out overlong, as a surrogate or beyond U+10FFFF.
struct SecondByteRange {
  unsigned char low;
  unsigned char high;
};

SecondByteRange SecondByteFor(unsigned char lead) {
  if (lead == 0xE0) return {0xA0, 0xBF};
  if (lead == 0xED) return {0x80, 0x9F};
  if (lead == 0xF0) return {0x90, 0xBF};
  if (lead == 0xF4) return {0x80, 0x8F};
  return {0x80, 0xBF};
}

std::size_t SequenceLengthFor(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  // U+0080 to U+009F, the C1 controls (CSI among them).
  return first == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
}

std::string ByteEscape(unsigned char byte) {
  constexpr std::string_view kHex = "0123456789abcdef";
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F]};
}

std::string ControlEscape(std::string_view character) {
  if (character.size() == 1) {
    switch (character[0]) {
      case '\a':
        return "\\a";
      case '\b':
        return "\\b";
      case '\t':
        return "\\t";
      case '\n':
        return "\\n";
      case '\v':
        return "\\v";
      case '\f':
        return "\\f";
      case '\r':
        return "\\r";
      case '\033':
        return "\\e";
      default:
        break;
    }
  }
  std::string escaped;
  for (const char byte : character) escaped += ByteEscape(static_cast<unsigned char>(byte));
  return escaped;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = SequenceLengthFor(lead);
  if (length == 0 || length > text.size()) return 0;
  if (length == 1) return 1;
  const SecondByteRange second = SecondByteFor(lead);
  const auto next = static_cast<unsigned char>(text[1]);
  if (next < second.low || next > second.high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80 || byte > 0xBF) return 0;
  }
  return length;
}

std::string TerminalName(std::string_view native_name) {
  std::string shown;
  while (!native_name.empty()) {
    const std::size_t length = Utf8CharacterLength(native_name);
    if (length == 0) {
      shown += ByteEscape(static_cast<unsigned char>(native_name[0]));
      native_name.remove_prefix(1);
      continue;
    }
    const std::string_view character = native_name.substr(0, length);
    if (character == "\\") {
      shown += "\\\\";
    } else if (IsControl(character)) {
      shown += ControlEscape(character);
    } else {
      shown += character;
    }
    native_name.remove_prefix(length);
  }
  return shown;
}

QString JsonName(std::string_view native_name) {
  QString name;
  while (!native_name.empty()) {
    std::size_t length = 0;
    while (length < native_name.size() && Utf8CharacterLength(native_name.substr(length)) != 0) {
      length += Utf8CharacterLength(native_name.substr(length));
    }
    name += QString::fromUtf8(native_name.data(), static_cast<qsizetype>(length));
    native_name.remove_prefix(length);
    if (native_name.empty()) break;
    name += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(native_name[0])));
    native_name.remove_prefix(1);
  }
  return name;
}

}  // namespace quorvane::cli
