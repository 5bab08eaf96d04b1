#include "conversion/text_helpers.h"

#include <algorithm>

#include "platform/io_error_texts.h"

namespace quorvane::conversion {

std::string IOErrorText(std::int32_t code) {
  const platform::IoErrorTexts* texts = platform::FindIoErrorTexts(code);
  // The lab's users and their notes know this message as it is, misspelling included.
  if (texts == nullptr || texts->reported.empty()) return "Uunknown error";
  return std::string(texts->reported);
}

std::string ListField(std::string_view text, std::int32_t n) {
  constexpr std::size_t kListCapacity = 200;
  constexpr std::size_t kFieldCapacity = 30;
  // Commas beyond the first 200 bytes are not seen, and a field crossing that limit is cut there.
  std::string_view t = text.substr(0, std::min(text.size(), kListCapacity));
  std::string_view field;
  if (t.find(',') == std::string_view::npos) {
    if (n != 1) return "0.0";
    field = t;
  } else if (n == 1) {
    field = t.substr(0, t.find(','));
  } else {
    // Each pass drops one leading field and stops when no comma is left: "a,b" with n = 5 becomes
    // "b" after one pass and stays so. With n below 1 no pass runs, which gives the first field.
    for (std::int32_t i = 1; i < n; ++i) {
      const auto comma = t.find(',');
      if (comma == std::string_view::npos) break;
      t.remove_prefix(comma + 1);
    }
    field = t.substr(0, t.find(','));
  }
  return std::string(field.substr(0, std::min(field.size(), kFieldCapacity)));
}

std::string CommaToPoint(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), ',', '.');
  return result;
}

}  // namespace quorvane::conversion
