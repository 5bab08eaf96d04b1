/*
 * Fills the settings of a run through the given lookup alone.
 */
#include "platform/locale/startup_settings.h"

namespace quorvane::platform {

StartupSettings ReadStartupSettings(const VariableLookup& lookup) {
  StartupSettings settings;
  // The order is that of the fields of LocaleSettings; a swap would still compile, as all are
  // strings.
  settings.locale = {LocaleOfCategory(lookup, "LC_CTYPE"), LocaleOfCategory(lookup, "LC_NUMERIC"),
                     LocaleOfCategory(lookup, "LC_TIME"), LocaleOfCategory(lookup, "LC_MESSAGES")};
  if (auto drive = lookup("QUORVANE_DRIVE_C"); drive && !drive->empty()) {
    settings.drive_c = *drive;
  } else {
    // An unset HOME leaves the folder empty.
    settings.drive_c = lookup("HOME").value_or(std::string());
  }
  return settings;
}

}  // namespace quorvane::platform
