#include "platform/files/folder_creation.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/folder_listing.h"
#include "platform/files/path_parts.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::platform {
namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

OwnedDescriptor OpenFolder(int parent, const char* name, int flags) {
  return OwnedDescriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags));
}

int Descriptor(const OwnedDescriptor& folder) {
  return static_cast<int>(folder.Get());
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

void MakeFoldersBelow(const std::string& base, const std::string& relative) {
  OwnedDescriptor folder = OpenFolder(AT_FDCWD, base.c_str(), 0);
  if (!folder.IsOpen()) throw EFolderNotMade(NativePathToUtf8(base), std::strerror(errno));
  std::string path = base;
  for (const std::string& name : PathNames(relative)) {
    path = JoinPath(path, name);
    const int made = ::mkdirat(Descriptor(folder), name.c_str(), 0777) == 0 ? 0 : errno;
    if (made != 0 && made != EEXIST) {
      throw EFolderNotMade(NativePathToUtf8(path), std::strerror(made));
    }
    OwnedDescriptor next = OpenFolder(Descriptor(folder), name.c_str(), O_NOFOLLOW);
    if (!next.IsOpen()) {
      const int error = errno;
      struct stat info {};
      if (::fstatat(Descriptor(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(info.st_mode)) {
        throw EFolderNotMade(NativePathToUtf8(path),
                             "it is a symbolic link, which is not followed");
      }
      throw EFolderNotMade(NativePathToUtf8(path), std::strerror(made != 0 ? made : error));
    }
    folder = std::move(next);
  }
}

}  // namespace quorvane::platform
