#include "platform/locale/startup_settings.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace quorvane::platform {

// LANG and LC_ALL are left alone even where a POSIX layer sets them: the user's locale is
// the system's business on Windows (LocaleSettings).
StartupSettings ReadStartupSettings(const VariableLookup& lookup) {
  StartupSettings settings;
  if (auto drive = lookup("QUORVANE_DRIVE_C"); drive && !drive->empty()) {
    // The environment block is in the ANSI code page; paths are UTF-8 inside the program.
    settings.drive_c = Utf8FromWide(WideFromBytes(CP_ACP, *drive));
  } else {
    settings.drive_c = "C:";
  }
  return settings;
}

}  // namespace quorvane::platform
