#include "platform/path_parts.h"

#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

// A drive's letter and colon at the start: "C:".
bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// "C:\x", "C:/x" and "\\server\share\x" name the same file whatever the current folder.
bool IsAbsolute(std::string_view path) {
  return (StartsWithDrive(path) && path.size() > 2 && IsPathSeparator(path[2])) ||
         (path.size() > 1 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]));
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  const auto separator = path.find_last_of("\\/:");
  if (separator == std::string_view::npos) return {"", std::string(path)};
  std::string name(path.substr(separator + 1));
  // "C:name" names a file in drive C's current folder; "\name" and "C:\name" one in a root.
  const bool root = path[separator] == ':' || separator == 0 || (separator == 2 && path[1] == ':');
  return {std::string(path.substr(0, root ? separator + 1 : separator)), std::move(name)};
}

char PathSeparator() {
  return '\\';
}

bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  // Keeps the separator of a root, "\" or "C:\".
  while (folder.size() > 1 && IsPathSeparator(folder.back()) &&
         !(folder.size() == 3 && StartsWithDrive(folder))) {
    folder.remove_suffix(1);
  }
  std::string joined(folder);
  const bool ends_open =
      IsPathSeparator(joined.back()) || (joined.size() == 2 && StartsWithDrive(joined));
  if (!ends_open) joined += PathSeparator();
  return joined.append(name);
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || IsAbsolute(path)) return path;
  // "\\x" would name a server: of several separators at the start, the last one stands.
  std::string_view relative = path;
  while (relative.size() > 1 && IsPathSeparator(relative[0]) && IsPathSeparator(relative[1])) {
    relative.remove_prefix(1);
  }
  return NarrowPath(FullWidePath(WideFromWtf8(relative)));
}

std::string PathALinkLeadsTo(const std::string& path) {
  return path;
}

}  // namespace quorvane::platform
