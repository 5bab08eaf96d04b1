#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

// A native path split at its last separator: the folder it names ("" when the path has none,
// the root itself for a file in the root) and the file's own name. On Windows "\" and the
// ":" of a drive separate as well as "/".
struct PathParts {
  std::string folder;
  std::string name;
};

PathParts SplitPath(std::string_view path);

// The separator the program puts between a folder and a name in the paths it makes.
char PathSeparator();

}  // namespace quorvane::platform
