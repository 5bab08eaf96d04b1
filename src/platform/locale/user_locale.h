#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

// A locale setting (LocaleSettings) as an ICU locale name ("de_DE.UTF-8" gives "de_DE");
// "en_US_POSIX" for C, POSIX and none. It is looked up in ICU's data, so that it does not
// depend on which locales the system has generated.
std::string IcuLocaleName(std::string_view locale_setting);

// The script that a locale setting's modifier names, as an ISO 15924 code: "Latn" for
// "sr_RS@latin", "Cyrl" for "@cyrillic"; empty for any other modifier, such as "@euro".
std::string_view LocaleScript(std::string_view locale_setting);

// A locale setting as a Windows locale name: "de-DE" for "de_DE.UTF-8@euro", "sr-Latn-RS" for
// "sr_RS@latin", "en-US" for C and POSIX; empty for none, which stands for the user's own.
std::string WindowsLocaleName(std::string_view locale_setting);

// The decimal separator of a numeric locale setting (LocaleSettings::numeric) as UTF-8. An
// empty setting is the C locale's "." on POSIX systems and the user's own on Windows.
std::string DecimalSeparator(std::string_view numeric_locale);

}  // namespace quorvane::platform
