#pragma once

#include <string>

namespace quorvane::testing {

// A path of the build machine as the Windows programs under Wine name it: Wine's drive Z:
// holds the host's root. A path that does not start at the host's root is Windows' already.
inline std::string WinePathOfHostPath(std::string path) {
  if (!path.starts_with('/')) return path;
  for (char& character : path) {
    if (character == '/') character = '\\';
  }
  return "Z:" + path;
}

}  // namespace quorvane::testing
