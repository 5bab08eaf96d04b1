/*
 * Splits and joins paths by their text alone, while AbsolutePath may need the current folder and
 * PathALinkLeadsTo reads links one at a time. SplitPath and JoinPath treat the root apart, so that
 * it neither vanishes nor gets a second slash.
 */
#include "platform/files/path_parts.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace quorvane::platform {

PathParts SplitPath(std::string_view path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  // "/a" gives "/" and "a", "dir/a" gives "dir" and "a", and "dir/" gives "dir" and an empty name.
  return {slash == 0 ? "/" : std::string(path.substr(0, slash)),
          std::string(path.substr(slash + 1))};
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ignored;
  std::string absolute = std::filesystem::absolute(path, ignored).string();
  return absolute.empty() ? path : absolute;
}

bool NamesDevice(std::string_view /*path*/) {
  return false;
}

char PathSeparator() {
  return '/';
}

bool IsPathSeparator(char c) {
  return c == '/';
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  std::string joined(folder);
  if (joined != "/") joined += '/';
  return joined.append(name);
}

std::string PathALinkLeadsTo(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the system follows them
  std::string file = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    // Some file systems state a link's size as 0, hence PATH_MAX; the extra byte shows below
    // whether the target was cut, as readlink cuts without an error.
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) +
                             1);
    const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return path;
    const std::string_view read(target.data(), static_cast<std::size_t>(length));
    // A relative target counts from the link's own folder: "../b" read at "/a/link" gives
    // "/a/../b".
    file = read.starts_with('/') ? std::string(read) : JoinPath(SplitPath(file).folder, read);
  }
  return file;
}

}  // namespace quorvane::platform
