#include "platform/locale/system_language.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace quorvane::platform {

std::uint16_t LanguageIdForLocale(std::string_view locale_name) {
  const std::wstring name = WideLocaleName(locale_name);
  if (name.empty()) return kUnitedStatesEnglish;
  LCID lcid = LocaleNameToLCID(name.c_str(), 0);
  // A territory the system does not know still tells the language ("de-XX" gives German).
  if (lcid == 0) lcid = LocaleNameToLCID(name.substr(0, name.find(L'-')).c_str(), 0);
  if (lcid == 0) return kUnitedStatesEnglish;
  return LANGIDFROMLCID(lcid);
}

std::uint16_t SystemDefaultLanguageId(std::string_view /*messages_locale*/) {
  return GetSystemDefaultLangID();
}

}  // namespace quorvane::platform
