#include "conversion/zoka_folders.h"

#include "platform/files/folder_creation.h"
#include "platform/files/folder_listing.h"

namespace quorvane::conversion {

std::optional<MissingZokaFolder> FindMissingZokaFolder(const FixedFolders& folders) {
  for (const std::string& folder : {folders.Zoka(), folders.ZokaTemp()}) {
    if (platform::IsFolder(folder)) continue;
    // Only a name that is not there at all is missing: one the system cannot look at (a
    // folder above it that may not be searched) could not be made by the user either, so its
    // reason is given instead.
    const platform::NameInUse in_use = platform::LookAtName(folder);
    return MissingZokaFolder{folder, in_use.taken, in_use.unreachable_reason};
  }
  return std::nullopt;
}

std::optional<ZokaFolderFailure> CreateZokaFolders(const FixedFolders& folders) {
  for (const std::string& folder : {folders.Zoka(), folders.ZokaTemp()}) {
    if (platform::IsFolder(folder)) continue;
    if (std::optional<std::string> reason = platform::MakeFolder(folder)) {
      return ZokaFolderFailure{folder, std::move(*reason)};
    }
  }
  return std::nullopt;
}

}  // namespace quorvane::conversion
