#include "platform/files/path_parts.h"

#include <filesystem>
#include <system_error>

namespace quorvane::platform {

PathParts SplitPath(std::string_view path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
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

}  // namespace quorvane::platform
