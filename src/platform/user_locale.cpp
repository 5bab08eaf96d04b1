/*
 * Cuts the setting at its first "." or "@" before testing it, so "C.UTF-8" gives "en_US_POSIX"
 * too.
 */
#include "platform/user_locale.h"

namespace quorvane::platform {

std::string IcuLocaleName(std::string_view locale_setting) {
  const std::string_view name = locale_setting.substr(0, locale_setting.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en_US_POSIX";
  return std::string(name);
}

}  // namespace quorvane::platform
