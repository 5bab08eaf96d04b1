#include "platform/zoka_folders.h"

#include <windows.h>

#include "platform/folder_listing.h"
#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

// What stands at a name that is not a folder. Only a name that is not there at all is
// missing: one the system cannot look at (a folder above it that may not be searched) could
// not be made by the user either, so its reason is given instead.
MissingZokaFolder NotAFolder(const std::string& folder) {
  if (::GetFileAttributesW(WidePath(folder).c_str()) != INVALID_FILE_ATTRIBUTES) {
    return {folder, true, {}};
  }
  const int error = static_cast<int>(::GetLastError());
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {folder, false, {}};
  return {folder, false, SystemErrorText(error)};
}

}  // namespace

std::optional<MissingZokaFolder> FindMissingZokaFolder(const FixedFolders& folders) {
  for (const std::string& folder : {folders.Zoka(), folders.ZokaTemp()}) {
    if (!IsFolder(folder)) return NotAFolder(folder);
  }
  return std::nullopt;
}

std::optional<ZokaFolderFailure> CreateZokaFolders(const FixedFolders& folders) {
  for (const std::string& folder : {folders.Zoka(), folders.ZokaTemp()}) {
    if (IsFolder(folder)) continue;
    if (!::CreateDirectoryW(WidePath(folder).c_str(), nullptr)) {
      const int error = static_cast<int>(::GetLastError());
      // Another process may have created the folder since the check above, which is as good as
      // creating it here. A file of that name also gives this error, but fails IsFolder and is
      // reported.
      if (error == ERROR_ALREADY_EXISTS && IsFolder(folder)) continue;
      return ZokaFolderFailure{folder, SystemErrorText(error)};
    }
  }
  return std::nullopt;
}

}  // namespace quorvane::platform
