#include "platform/system_language.h"

#include <unicode/uloc.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorvane::platform {
namespace {

constexpr std::uint16_t kUnitedStatesEnglish = 0x0409;

// The ICU script code that a locale modifier names ("sr_RS@latin"); empty for any other
// modifier, such as "@euro".
std::string_view ScriptOfModifier(std::string_view locale_name) {
  const auto at = locale_name.find('@');
  if (at == std::string_view::npos) return {};
  std::string_view modifier = locale_name.substr(at + 1);
  modifier = modifier.substr(0, modifier.find('.'));
  if (modifier == "latin") return "Latn";
  if (modifier == "cyrillic") return "Cyrl";
  return {};
}

// "sr_RS" with the script "Latn" gives "sr_Latn_RS".
std::string WithScript(const std::string& name, std::string_view script) {
  const auto underscore = name.find('_');
  std::string scripted = name.substr(0, underscore) + "_" + std::string(script);
  if (underscore != std::string::npos) scripted += name.substr(underscore);
  return scripted;
}

}  // namespace

std::uint16_t LanguageIdForLocale(std::string_view locale_name) {
  std::string name(locale_name.substr(0, locale_name.find_first_of(".@")));
  if (name.empty() || name == "C" || name == "POSIX") return kUnitedStatesEnglish;
  std::uint32_t lcid = 0;
  if (const std::string_view script = ScriptOfModifier(locale_name); !script.empty()) {
    lcid = uloc_getLCID(WithScript(name, script).c_str());
  }
  if (lcid == 0) lcid = uloc_getLCID(name.c_str());
  if (lcid == 0) lcid = uloc_getLCID(name.substr(0, name.find('_')).c_str());
  if (lcid == 0) return kUnitedStatesEnglish;
  // A locale identifier carries the sort order above the 16-bit language identifier.
  return static_cast<std::uint16_t>(lcid & 0xFFFF);
}

std::uint16_t SystemDefaultLanguageId(std::string_view messages_locale) {
#ifdef _WIN32
  static_cast<void>(messages_locale);
  return GetSystemDefaultLangID();
#else
  if (messages_locale.empty()) return kUnitedStatesEnglish;
  return LanguageIdForLocale(messages_locale);
#endif
}

}  // namespace quorvane::platform
