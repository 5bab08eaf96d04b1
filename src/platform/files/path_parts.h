#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Whether the system reads `c` as a separator of folders ("/", and on Windows "\" too).
bool IsPathSeparator(char c);

// The names a relative path steps through, in order, without the empty ones and ".".
std::vector<std::string> PathNames(std::string_view path);

// `name` below `folder`, with the system's separator between them; `name` alone when `folder`
// is empty. Separators that end `folder` are dropped, but for a root's ("/", "C:\"), and a
// drive of its own ("C:") takes the name with none, as the system reads "C:name".
std::string JoinPath(std::string_view folder, std::string_view name);

// Where a chain of symbolic links at `path` ends: the path of the last one's target, whether
// or not anything is there yet, or `path` itself when it is no link. A link that cannot be
// read, or a chain longer than the system follows, leaves `path` as it is. On Windows, where a
// save refuses links and junctions, always `path` itself.
std::string PathALinkLeadsTo(const std::string& path);

}  // namespace quorvane::platform
