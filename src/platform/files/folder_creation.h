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

// Makes the folders of `relative`, a path of folders, below the existing folder `base` (which
// is opened as any path is): each is made when missing and then entered without following a
// link, so that nothing made or saved below `base` can land anywhere else. Raises
// EFolderNotMade with the first folder that could not be made or entered and the reason:
// "File exists" where a file stands in its place, the system's words otherwise, and for a
// link (on Windows, any reparse point) that it is not followed.
void MakeFoldersBelow(const std::string& base, const std::string& relative);

// The command a user types in the system's own shell to make the folder at this native path
// with every missing folder above it: "mkdir -p PATH" for a POSIX shell, "mkdir PATH" for
// cmd.exe (whose mkdir makes the folders above as well), the path quoted where it must be.
// Makes the one folder at this native path, whose parent is there (on POSIX systems the user's
// umask applies); a folder already there, also through a link, is left as it is. On failure,
// the system's reason ("File exists" where a file or a link whose target is gone stands).
std::optional<std::string> MakeFolder(const std::string& path);

std::string MakeFolderCommand(const std::string& path);

}  // namespace quorvane::platform
