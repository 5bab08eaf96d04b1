#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "platform/startup_settings.h"

namespace quorvane::environment {
class TEnvironment;
}

namespace quorvane::testing {

// Start-up settings with drive C: at `drive_c` and every locale category set to `locale`.
platform::StartupSettings SettingsFor(const std::string& drive_c, const std::string& locale = "C");

// A conversion context as a program makes one, from explicit settings: the stamps' names
// come from `snapshot` (those it lacks from the platform), and pictures are decoded in this
// process.
conversion::ConversionContext TestContext(const platform::StartupSettings& settings,
                                          const environment::TEnvironment* snapshot = nullptr);
conversion::ConversionContext TestContext(const std::string& drive_c,
                                          const std::string& locale = "C",
                                          const environment::TEnvironment* snapshot = nullptr);

// The context a program makes when it starts: from the process's environment as it is now (a
// test's TempDrive and locale variables) and the process-wide snapshot, with pictures decoded
// in this process.
conversion::ConversionContext ProcessContext();

// The window's way with the exported picture under `drive_c`: the conversion loads it, checks
// it and saves it back, and the window shows what was saved.
QImage LoadAndShowExportedPicture(const std::string& drive_c);

}  // namespace quorvane::testing
