#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::platform {

// What a folder walk needs to know of the folders and files below a path the user gave.

// One entry of a folder. Links are looked at as a POSIX walk looks at symbolic links (on
// Windows, every reparse point): a link to a file counts as that file, a link to a folder is
// not a folder to go into, so a link that points back up cannot make a walk loop.
struct FolderEntry {
  enum class Kind {
    kFolder,      // a folder of its own, not a link to one
    kFile,        // a regular file, also through a link; `size` is its size
    kOther,       // anything else: a link to a folder, a named pipe, a device
    kUnreadable,  // a link whose target is gone or that points at itself, or an entry that
                  // vanished between the listing and the look at it; `reason` says why
  };
  std::string path;  // the folder's path, a separator and the entry's name
  Kind kind = Kind::kOther;
  std::uint64_t size = 0;
  std::string reason;  // the operating system's text for the failure
};

struct FolderListing {
  // In the system's order of the folder on POSIX systems, by name on Windows.
  std::vector<FolderEntry> entries;
  // The operating system's text when the folder could not be listed, or not to its end; the
  // entries listed before the failure are kept.
  std::optional<std::string> failure;
};

// Lists the entries of one folder, without "." and "..".
FolderListing ListFolder(const std::string& folder);

// Whether `path` is a folder, or a link (on Windows, a symbolic link or junction) that leads
// to one: a link whose target is gone is no folder, nor is a name that cannot be reached.
bool IsFolder(const std::string& path);

// What stands at a name: whether anything does, and the system's reason ("Permission denied")
// when the name cannot be looked at, as below a folder that may not be searched.
struct NameInUse {
  bool taken = false;
  std::string unreachable_reason;
};
NameInUse LookAtName(const std::string& path);

// When a file's contents were last changed, as finely as the system keeps it.
struct ModificationTime {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  auto operator<=>(const ModificationTime&) const = default;
};

// The modification time of the file at `path` (links followed), or nothing when it cannot be
// looked at.
std::optional<ModificationTime> LastModified(const std::string& path);

}  // namespace quorvane::platform
