#include "ui/common/application_title.h"

#include "platform/files/path_parts.h"

namespace quorvane::ui::common {
namespace {

// The length of the UTF-8 character that `text` begins with; one for a byte that begins none.
std::size_t FirstCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = 1;
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  return std::min(length, text.size());
}

}  // namespace

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string ApplicationTitle(std::string_view utf8_program_path, const LowerCase& lower_case) {
  std::string name = platform::SplitPath(utf8_program_path).name;
  name.resize(std::min(name.find('.'), name.size()));
  if (name.empty()) return name;
  const std::size_t first = FirstCharacterLength(name);
  return name.substr(0, first) + lower_case(std::string_view(name).substr(first));
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  const auto last = static_cast<unsigned char>(text.back());
  if (last > static_cast<unsigned char>('.')) text += '.';
  return text;
}

}  // namespace quorvane::ui::common
