/*
 * Looks for the two folders that FixedFolders names, or creates them. Both functions take the Zoka
 * folder before the ZokaTemp one and stop at the first that fails, so a result tells of one folder
 * only, and nullopt means that both are there.
 */
#include "platform/zoka_folders.h"

#include <windows.h>

#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

// A junction or a link to a folder counts as the folder, as a POSIX stat follows links.
bool IsFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Exists(const std::string& path) {
  return ::GetFileAttributesW(WidePath(path).c_str()) != kNoAttributes;
}

}  // namespace

std::optional<MissingZokaFolder> FindMissingZokaFolder(const FixedFolders& folders) {
  for (const std::string& folder : {folders.Zoka(), folders.ZokaTemp()}) {
    if (!IsFolder(folder)) return MissingZokaFolder{folder, Exists(folder)};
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
