/*
 * Cuts a path into its names at each separator, keeping ".." as a name like any other.
 */
#include "platform/files/path_parts.h"

namespace quorvane::platform {

std::vector<std::string> PathNames(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // One step past the end closes the last name: "a//./b" gives "a" and "b".
  for (std::size_t at = 0; at <= path.size(); ++at) {
    if (at < path.size() && !IsPathSeparator(path[at])) continue;
    const std::string_view name = path.substr(start, at - start);
    if (!name.empty() && name != ".") names.emplace_back(name);
    start = at + 1;
  }
  return names;
}

}  // namespace quorvane::platform
