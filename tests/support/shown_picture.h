#pragma once

#include <QImage>
#include <string>

namespace quorvane::testing {

// The window's way with the exported picture under `drive_c`: the conversion loads it, checks
// it and saves it back, and the window shows what was saved.
QImage LoadAndShowExportedPicture(const std::string& drive_c);

}  // namespace quorvane::testing
