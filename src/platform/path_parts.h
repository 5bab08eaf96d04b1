#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

// A native path split at its last "/": the folder it names ("" when the path has none, "/"
// for a file in the root) and the file's own name.
struct PathParts {
  std::string folder;
  std::string name;
};

inline PathParts SplitPath(std::string_view path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {slash == 0 ? "/" : std::string(path.substr(0, slash)),
          std::string(path.substr(slash + 1))};
}

}  // namespace quorvane::platform
