#include "ui/common/application_title.h"

#include <algorithm>

#include "platform/files/path_parts.h"
#include "text/utf8.h"

namespace quorvane::ui::common {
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
  // The first character as it is: a whole one (a lone surrogate of a Windows name too), or a
  // single byte where none begins.
  const std::size_t first =
      std::max<std::size_t>(1, text::ReadUtf8Character(name, text::Surrogates::kAccepted).length);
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
