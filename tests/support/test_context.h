#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "picture/resave_bitmap.h"
#include "platform/locale/startup_settings.h"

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

// How pictures are saved back in this test process: as the window saves them in a build with
// Qt, as the command-line tool does in one without.
picture::PictureDecoding TestPictureDecoding();

// The context a program makes when it starts: from the process's environment as it is now (a
// test's TempDrive and locale variables) and the process-wide snapshot, with pictures decoded
// in this process.
conversion::ConversionContext ProcessContext();

}  // namespace quorvane::testing
