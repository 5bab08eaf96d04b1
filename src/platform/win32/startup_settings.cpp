#include "platform/startup_settings.h"

namespace quorvane::platform {

// LANG and LC_ALL are left alone even where a POSIX layer sets them: the user's locale is
// the system's business on Windows (LocaleSettings).
StartupSettings ReadStartupSettings(const VariableLookup& lookup) {
  StartupSettings settings;
  if (auto drive = lookup("QUORVANE_DRIVE_C"); drive && !drive->empty()) {
    settings.drive_c = *drive;
  } else {
    settings.drive_c = "C:";
  }
  return settings;
}

}  // namespace quorvane::platform
