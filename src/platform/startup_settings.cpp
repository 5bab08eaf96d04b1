/*
 * Gathers the locale and drive settings through a lookup function, so the rules do not depend on
 * where the variables come from. ProcessVariables supplies the real environment;
 * ReadStartupSettings hands its lookup to LocaleOfCategory once per category.
 */
#include "platform/startup_settings.h"

#include <cstdlib>

namespace quorvane::platform {

VariableLookup ProcessVariables() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::string LocaleOfCategory(const VariableLookup& lookup, const char* category_variable) {
  for (const char* variable : {"LC_ALL", category_variable, "LANG"}) {
    // An empty value counts as unset: for LC_TIME, LC_ALL="" with LC_TIME="de_DE" and LANG="en_US"
    // gives "de_DE".
    if (auto value = lookup(variable); value && !value->empty()) return *value;
  }
  return {};
}

StartupSettings ReadStartupSettings(const VariableLookup& lookup) {
  StartupSettings settings;
  settings.locale = {LocaleOfCategory(lookup, "LC_CTYPE"), LocaleOfCategory(lookup, "LC_NUMERIC"),
                     LocaleOfCategory(lookup, "LC_TIME"), LocaleOfCategory(lookup, "LC_MESSAGES")};
#ifdef _WIN32
  settings.drive_c = "C:";
#else
  if (auto drive = lookup("QUORVANE_DRIVE_C"); drive && !drive->empty()) {
    settings.drive_c = *drive;
  } else {
    settings.drive_c = lookup("HOME").value_or(std::string());
  }
#endif
  return settings;
}

}  // namespace quorvane::platform
