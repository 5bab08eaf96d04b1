#include "cli/name_text.h"

#include "platform/files/path_parts.h"
#include "text/utf8.h"

namespace quorvane::cli {
namespace {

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
  // Reached by controls without a short form: DEL gives \x7f, and U+009B gives \xc2\x9b.
  for (const char byte : character) escaped += ByteEscape(static_cast<unsigned char>(byte));
  return escaped;
}

}  // namespace

std::string TerminalName(std::string_view native_name) {
  std::string shown;
  while (!native_name.empty()) {
    const std::size_t length = text::Utf8CharacterLength(native_name);
    if (length == 0) {
      shown += ByteEscape(static_cast<unsigned char>(native_name[0]));
      native_name.remove_prefix(1);
      continue;
    }
    const std::string_view character = native_name.substr(0, length);
    // Where the backslash separates folders (Windows) it stays as it is; names there hold no
    // control characters, so the only escapes they get are those of an unpaired surrogate.
    if (character == "\\" && platform::PathSeparator() != '\\') {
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

}  // namespace quorvane::cli
