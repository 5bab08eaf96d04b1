#include "platform/zoka_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/folder_listing.h"

namespace quorvane::platform {
namespace {

// What stands at a name that is not a folder. Only a name that is not there at all is
// missing: one the system cannot look at (a folder above it that may not be searched) could
// not be made by the user either, so its reason is given instead.
MissingZokaFolder NotAFolder(const std::string& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) == 0) return {folder, true, {}};
  if (errno == ENOENT) return {folder, false, {}};
  return {folder, false, std::strerror(errno)};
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
