#pragma once

#include <optional>
#include <string>

#include "conversion/fixed_folders.h"

namespace quorvane::conversion {

// The first of ZOKA and ZOKA/TEMP that is not a folder, by its native path, and whether
// something else stands at that name. Without both folders every conversion fails in the
// same way, with messages that name only C:\ZOKA.
struct MissingZokaFolder {
  std::string path;
  bool exists_as_other = false;
  // The system's reason ("Permission denied") when the name cannot be looked at, as below a
  // folder that may not be searched; empty when the name is free or holds something else.
  std::string unreachable_reason;
};
std::optional<MissingZokaFolder> FindMissingZokaFolder(const FixedFolders& folders);

// Makes ZOKA and then ZOKA/TEMP where they are missing (on POSIX systems the user's umask applies).
// On failure, the folder that could not be made and the system's reason ("Permission denied").
struct ZokaFolderFailure {
  std::string path;
  std::string reason;
};
std::optional<ZokaFolderFailure> CreateZokaFolders(const FixedFolders& folders);

}  // namespace quorvane::conversion
