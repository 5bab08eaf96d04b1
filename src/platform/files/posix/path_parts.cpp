#include "platform/files/path_parts.h"

namespace quorvane::platform {

PathParts SplitPath(std::string_view path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {slash == 0 ? "/" : std::string(path.substr(0, slash)),
          std::string(path.substr(slash + 1))};
}

char PathSeparator() {
  return '/';
}

}  // namespace quorvane::platform
