#include "platform/files/file_identity.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <memory>

#include "platform/files/path_parts.h"

namespace quorvane::platform {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino)};
}

bool LiesWithin(const std::string& path, const FileIdentity& folder) {
  const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr),
                                                          &::free);
  if (!resolved) return false;
  // The resolved path names no link, so its folders, from the innermost up to the root, are
  // the folders it lies in.
  for (std::string step = resolved.get();; step = SplitPath(step).folder) {
    if (IdentityOf(step) == folder) return true;
    if (step == "/" || step.empty()) return false;
  }
}

}  // namespace quorvane::platform
