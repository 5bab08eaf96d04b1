#include "platform/files/folder_creation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/errors.h"
#include "platform/files/folder_listing.h"
#include "platform/files/path_parts.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::platform {
namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string MakeFolderCommand(const std::string& path) {
  const bool plain = !path.empty() && path.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./+-,:@%=") == std::string::npos;
  if (plain) return "mkdir -p " + path;
  // Single quotes keep every byte as it is; a single quote itself is closed, escaped, reopened.
  std::string quoted = "'";
  for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "mkdir -p " + quoted + "'";
}

std::optional<std::string> MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return std::nullopt;
  // Kept before the look that follows, which sets errno of its own: a link whose target is
  // gone stands in the way ("File exists"), it is not missing.
  const int error = errno;
  if (error == EEXIST && IsFolder(path)) return std::nullopt;
  return std::strerror(error);
}

void MakeFolderWithParents(const std::string& path) {
  const std::string folder = WithoutTrailingSlashes(path);
  if (folder.empty() || IsFolder(folder)) return;
  const std::string parent = SplitPath(folder).folder;
  if (!parent.empty() && parent != folder) MakeFolderWithParents(parent);
  if (::mkdir(folder.c_str(), 0777) == 0) return;
  const int error = errno;
  // Another program may make the same folder at the same moment: that is no failure.
  if (error == EEXIST && IsFolder(folder)) return;
  throw EFolderNotMade(NativePathToUtf8(folder), std::strerror(error));
}

}  // namespace quorvane::platform
