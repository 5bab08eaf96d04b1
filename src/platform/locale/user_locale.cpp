/*
 * Takes a locale setting apart and rebuilds it under the names ICU and Windows use. The base name,
 * cut at the first "." or "@", gives language and territory; the script is read separately from
 * the modifier, so LocaleScript needs the full setting and not the base name.
 */
#include "platform/locale/user_locale.h"

namespace quorvane::platform {
namespace {

// The language and territory of a setting: "de_DE" of "de_DE.UTF-8@euro".
std::string_view LocaleBaseName(std::string_view locale_setting) {
  return locale_setting.substr(0, locale_setting.find_first_of(".@"));
}

bool IsCLocale(std::string_view base_name) {
  return base_name == "C" || base_name == "POSIX";
}

}  // namespace

std::string IcuLocaleName(std::string_view locale_setting) {
  const std::string_view name = LocaleBaseName(locale_setting);
  if (name.empty() || IsCLocale(name)) return "en_US_POSIX";
  return std::string(name);
}

std::string_view LocaleScript(std::string_view locale_setting) {
  const auto at = locale_setting.find('@');
  if (at == std::string_view::npos) return {};
  std::string_view modifier = locale_setting.substr(at + 1);
  modifier = modifier.substr(0, modifier.find('.'));
  if (modifier == "latin") return "Latn";
  if (modifier == "cyrillic") return "Cyrl";
  return {};
}

std::string WindowsLocaleName(std::string_view locale_setting) {
  const std::string_view base = LocaleBaseName(locale_setting);
  // A setting with only a codeset, such as ".UTF-8", is treated like the C locale; only a wholly
  // empty one stays empty.
  if (base.empty() && !locale_setting.empty()) return "en-US";
  if (base.empty()) return {};
  if (IsCLocale(base)) return "en-US";
  const auto underscore = base.find('_');
  std::string name(base.substr(0, underscore));
  // Windows names have the script between language and territory.
  if (const std::string_view script = LocaleScript(locale_setting); !script.empty()) {
    name += '-';
    name += script;
  }
  if (underscore != std::string_view::npos) {
    name += '-';
    name += base.substr(underscore + 1);
  }
  return name;
}

}  // namespace quorvane::platform
