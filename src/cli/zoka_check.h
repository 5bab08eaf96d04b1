#pragma once

#include <optional>
#include <string>

#include "conversion/fixed_folders.h"

namespace quorvane::cli {

// When the ZOKA folder or its TEMP folder is missing, the line that says which one (by its
// real path) and the command that makes both; when one cannot be reached, the system's reason;
// otherwise nothing. Without them every file would fail in the same way, and the
// conversion's own messages name C:\ZOKA. A drive C that names a device
// (QUORVANE_DRIVE_C=NUL on Windows) is said so instead.
std::optional<std::string> MissingZokaFolderLine(const conversion::FixedFolders& folders);

}  // namespace quorvane::cli
