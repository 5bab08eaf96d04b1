/*
 * Builds JSON text by plain string appending, one function for each kind of value. Both string
 * forms share one loop that walks the text by UTF-8 characters and differ only in what they put in
 * place of a stray byte. Objects and arrays join values that are already JSON text and insert them
 * unchanged, so callers must convert each value first.
 */
#include "text/json_text.h"

#include <array>
#include <charconv>

#include "text/utf8.h"

namespace quorvane::text {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// One ASCII character inside a JSON string.
void AppendAscii(std::string& json, char c) {
  switch (c) {
    case '"':
      json += "\\\"";
      return;
    case '\\':
      json += "\\\\";
      return;
    case '\b':
      json += "\\b";
      return;
    case '\f':
      json += "\\f";
      return;
    case '\n':
      json += "\\n";
      return;
    case '\r':
      json += "\\r";
      return;
    case '\t':
      json += "\\t";
      return;
    default:
      break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20) {
    json += "\\u00";
    json += kHexDigits[byte >> 4];
    json += kHexDigits[byte & 0x0F];
  } else {
    json += c;
  }
}

// A JSON string of `text`, with `not_utf8` appending what stands for each byte that is not
// part of a well-formed UTF-8 character.
template <typename NotUtf8>
std::string QuotedJson(std::string_view text, const NotUtf8& not_utf8) {
  std::string json = "\"";
  while (!text.empty()) {
    const std::size_t length = text::Utf8CharacterLength(text);
    if (length == 0) {
      not_utf8(json, static_cast<unsigned char>(text[0]));
      // Only one byte is dropped, so a well-formed character starting right after a stray byte is
      // still found.
      text.remove_prefix(1);
      continue;
    }
    // Only single-byte characters can need escaping; longer ones are copied whole.
    if (length == 1) {
      AppendAscii(json, text[0]);
    } else {
      json += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return json + '"';
}

}  // namespace

std::string JsonBool(bool value) {
  return value ? "true" : "false";
}

std::string JsonInteger(std::int64_t value) {
  // The longest value, the smallest 64-bit integer, takes 20 characters with its sign.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return {digits.data(), end};
}

std::string JsonString(std::string_view utf8) {
  return QuotedJson(utf8, [](std::string& json, unsigned char) { json += kReplacementCharacter; });
}

std::string JsonNameString(std::string_view native_name) {
  return QuotedJson(native_name, [](std::string& json, unsigned char byte) {
    json += "\\udc";
    json += kHexDigits[byte >> 4];
    json += kHexDigits[byte & 0x0F];
  });
}

std::string JsonObject(const JsonMembers& members) {
  std::string json = "{";
  for (const auto& [name, value] : members) {
    // More than the opening brace means that a member is already there, so a comma comes first.
    if (json.size() > 1) json += ',';
    json += JsonString(name) + ':' + value;
  }
  return json + '}';
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string json = "[";
  for (const std::string& value : values) {
    if (json.size() > 1) json += ',';
    // An empty value would leave a gap between commas, so each must be a complete JSON text.
    json += value;
  }
  return json + ']';
}

}  // namespace quorvane::text
