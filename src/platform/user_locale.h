#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

// A locale setting (LocaleSettings) as an ICU locale name ("de_DE.UTF-8" gives "de_DE");
// "en_US_POSIX" for C, POSIX and none. It is looked up in ICU's data, so that it does not
// depend on which locales the system has generated.
std::string IcuLocaleName(std::string_view locale_setting);

}  // namespace quorvane::platform
