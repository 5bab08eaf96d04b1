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

// The path made absolute as the system does it, with the current folder (and on Windows the
// current drive) in front. A path that is absolute already keeps its spelling: on Windows one
// that begins with a drive and a separator or with two separators ("\\server\share",
// "\\?\C:\..."). A path that cannot be made absolute comes back unchanged.
std::string AbsolutePath(const std::string& path);

// Whether a path names a device rather than a file or folder: on Windows a path in the device
// namespace ("\\.\pipe\...") or a reserved device name such as NUL, CON, PRN, AUX, COM1 or
// LPT1 in its last part, as the system reads it; never on POSIX systems, where a device is a
// file of the file system.
bool NamesDevice(std::string_view path);

// The separator the program puts between a folder and a name in the paths it makes.
char PathSeparator();

}  // namespace quorvane::platform
