/*
 * Maps a POSIX locale setting to a Windows language identifier through ICU. The lookup goes from
 * the most exact name to the least: with the script, without it, then the language alone, each
 * tried only while the result is still 0. United States English is the answer when none is known.
 */
#include "platform/locale/system_language.h"

#include <unicode/uloc.h>

#include <string>

#include "platform/locale/user_locale.h"

namespace quorvane::platform {
namespace {

// "sr_RS" with the script "Latn" gives "sr_Latn_RS".
std::string WithScript(const std::string& name, std::string_view script) {
  const auto underscore = name.find('_');
  std::string scripted = name.substr(0, underscore) + "_" + std::string(script);
  // A name without a territory just ends in the script: "sr" gives "sr_Latn".
  if (underscore != std::string::npos) scripted += name.substr(underscore);
  return scripted;
}

}  // namespace

std::uint16_t LanguageIdForLocale(std::string_view locale_name) {
  std::string name(locale_name.substr(0, locale_name.find_first_of(".@")));
  if (name.empty() || name == "C" || name == "POSIX") return kUnitedStatesEnglish;
  std::uint32_t lcid = 0;
  // The script comes from the full setting, since name has already lost its modifier.
  if (const std::string_view script = LocaleScript(locale_name); !script.empty()) {
    lcid = uloc_getLCID(WithScript(name, script).c_str());
  }
  if (lcid == 0) lcid = uloc_getLCID(name.c_str());
  if (lcid == 0) lcid = uloc_getLCID(name.substr(0, name.find('_')).c_str());
  if (lcid == 0) return kUnitedStatesEnglish;
  // A locale identifier carries the sort order above the 16-bit language identifier.
  return static_cast<std::uint16_t>(lcid & 0xFFFF);
}

std::uint16_t SystemDefaultLanguageId(std::string_view messages_locale) {
  if (messages_locale.empty()) return kUnitedStatesEnglish;
  return LanguageIdForLocale(messages_locale);
}

}  // namespace quorvane::platform
