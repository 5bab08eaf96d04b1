#include "conversion/text_helpers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvane::conversion {

std::string IOErrorText(std::int32_t code) {
  static constexpr std::array<std::pair<std::int32_t, std::string_view>, 30> kMessages{{
      {1, "Invalid function number"},
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Too many open files"},
      {5, "File access denied "},
      {6, "Invalid file handle"},
      {12, "Invalid file access code"},
      {15, "Invalid drive number"},
      {16, "Cannot remove current directory"},
      {17, "Cannot rename across drives"},
      {100, "Disk read error"},
      {101, "Disk write error"},
      {102, "File not assigned"},
      {103, "File not open"},
      {104, "File not open for input"},
      {105, "File not open for output"},
      {106, "Invalid numeric format"},
      {200, "Division by zero"},
      {201, "Range check error"},
      {202, "Stack overflow error"},
      {203, "Heap overflow error"},
      {204, "Invalid pointer operation"},
      {205, "Floating point overflow"},
      {206, "Floating point underflow"},
      {207, "Invalid floating point operation"},
      {210, "Object not initialized"},
      {211, "Call to abstract method"},
      {212, "Stream registration error"},
      {213, "Collection index out of range"},
      {214, "Collection overflow error"},
  }};
  for (const auto& [known, message] : kMessages) {
    if (known == code) return std::string(message);
  }
  return "Uunknown error";
}

std::string ListField(std::string_view text, std::int32_t n) {
  constexpr std::size_t kListCapacity = 200;
  constexpr std::size_t kFieldCapacity = 30;
  std::string_view t = text.substr(0, std::min(text.size(), kListCapacity));
  std::string_view field;
  if (t.find(',') == std::string_view::npos) {
    if (n != 1) return "0.0";
    field = t;
  } else if (n == 1) {
    field = t.substr(0, t.find(','));
  } else {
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
