#include "platform/user_locale.h"

#include <cstdlib>
#include <string_view>

namespace quorvane::platform {

std::string UserLocaleName(const char* category_variable) {
  std::string_view name;
  for (const char* variable : {"LC_ALL", category_variable, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      name = value;
      break;
    }
  }
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en_US_POSIX";
  return std::string(name);
}

}  // namespace quorvane::platform
