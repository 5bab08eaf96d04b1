#include "platform/system_language.h"

#include <unicode/uloc.h>

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorvane::platform {
namespace {
constexpr std::uint16_t kUnitedStatesEnglish = 0x0409;
}

std::uint16_t LanguageIdForLocale(std::string_view locale_name) {
  std::string name(locale_name.substr(0, locale_name.find_first_of(".@")));
  if (name.empty() || name == "C" || name == "POSIX") return kUnitedStatesEnglish;
  std::uint32_t lcid = uloc_getLCID(name.c_str());
  if (lcid == 0) lcid = uloc_getLCID(name.substr(0, name.find('_')).c_str());
  if (lcid == 0) return kUnitedStatesEnglish;
  // A locale identifier carries the sort order above the 16-bit language identifier.
  return static_cast<std::uint16_t>(lcid & 0xFFFF);
}

std::uint16_t SystemDefaultLanguageId() {
#ifdef _WIN32
  return GetSystemDefaultLangID();
#else
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return LanguageIdForLocale(value);
  }
  return kUnitedStatesEnglish;
#endif
}

}  // namespace quorvane::platform
