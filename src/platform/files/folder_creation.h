#pragma once

#include <optional>
#include <string>

namespace quorvane::platform {

// Makes the folder at this native path and every missing folder above it, as "mkdir -p"
// does (the user's umask applies); a folder that is already there, also through a link, is
// left as it is. A folder that cannot be made raises EFolderNotMade with the first folder
// that failed and the system's reason ("File exists" where a file stands in its place,
// "Not a directory" below one, "Permission denied").
void MakeFolderWithParents(const std::string& path);

// The command a user types in the system's own shell to make the folder at this native path
// with every missing folder above it: "mkdir -p PATH" for a POSIX shell, "mkdir PATH" for
// cmd.exe (whose mkdir makes the folders above as well), the path quoted where it must be.
// Makes the one folder at this native path, whose parent is there (on POSIX systems the user's
// umask applies); a folder already there, also through a link, is left as it is. On failure,
// the system's reason ("File exists" where a file or a link whose target is gone stands).
std::optional<std::string> MakeFolder(const std::string& path);

std::string MakeFolderCommand(const std::string& path);

}  // namespace quorvane::platform
