#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane::platform {

// United States English, the language of the C locale.
inline constexpr std::uint16_t kUnitedStatesEnglish = 0x0409;

// The system default language identifier (a Windows LANGID). Windows gives it itself
// (GetSystemDefaultLangID) and the setting is not looked at. Elsewhere it is derived from the
// messages locale setting (LocaleSettings::messages) by LanguageIdForLocale; no setting is
// the C locale.
std::uint16_t SystemDefaultLanguageId(std::string_view messages_locale);

// The Windows language identifier of a locale setting: the codeset is stripped and the rest
// mapped to its identifier, a "@latin" or "@cyrillic" modifier choosing the identifier of
// that script ("sr_RS@latin" gives 0x241A); C, POSIX, no setting and unknown languages give
// 0x0409.
std::uint16_t LanguageIdForLocale(std::string_view locale_name);

}  // namespace quorvane::platform
