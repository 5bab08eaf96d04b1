#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane::platform {

// The system default language identifier (a Windows LANGID). Elsewhere it is derived from
// the messages locale setting (LocaleSettings::messages): the codeset is stripped and the
// rest mapped to its Windows identifier, a "@latin" or "@cyrillic" modifier choosing the
// identifier of that script ("sr_RS@latin" gives 0x241A); C, POSIX or no locale give 0x0409.
std::uint16_t SystemDefaultLanguageId(std::string_view messages_locale);
std::uint16_t LanguageIdForLocale(std::string_view locale_name);

}  // namespace quorvane::platform
