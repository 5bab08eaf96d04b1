#include "cli/zoka_check.h"

#include "conversion/zoka_folders.h"
#include "platform/files/folder_creation.h"
#include "platform/files/path_parts.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::cli {

std::optional<std::string> MissingZokaFolderLine(const conversion::FixedFolders& folders) {
  // Drive C is a device only when QUORVANE_DRIVE_C makes it one: "NUL\ZOKA" is no folder that
  // could be made, and the command below would be no help.
  if (const std::string drive = platform::SplitPath(folders.Zoka()).folder;
      platform::NamesDevice(drive)) {
    return "QUORVANE_DRIVE_C is " + platform::NativePathToUtf8(drive) +
           ", which names a device, not a folder; set it to a folder, or unset it to use C:";
  }
  const auto missing = conversion::FindMissingZokaFolder(folders);
  if (!missing) return std::nullopt;
  const std::string shown = platform::NativePathToUtf8(missing->path);
  if (!missing->unreachable_reason.empty()) {
    return "cannot reach the folder " + shown + ": " + missing->unreachable_reason;
  }
  if (missing->exists_as_other) {
    return shown + " is not a folder; ZOKA and ZOKA/TEMP must be folders";
  }
  return "folder " + shown + " does not exist; create it with: " +
         platform::NativePathToUtf8(platform::MakeFolderCommand(folders.ZokaTemp()));
}

}  // namespace quorvane::cli
