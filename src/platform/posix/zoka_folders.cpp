#include "platform/zoka_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace quorvane::platform {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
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
    if (::mkdir(folder.c_str(), 0777) == 0) continue;
    // Kept before the look that follows, which sets errno of its own: a link whose target is
    // gone stands in the way ("File exists"), it is not missing.
    const int error = errno;
    if (!(error == EEXIST && IsFolder(folder)))
      return ZokaFolderFailure{folder, std::strerror(error)};
  }
  return std::nullopt;
}

}  // namespace quorvane::platform
