#include "platform/files/path_parts.h"

namespace quorvane::platform {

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

}  // namespace quorvane::platform
