#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/io_result.h"

namespace quorvane::platform {

// Where the bytes wait until they take the target's name.
enum class SaveTemporary {
  // A file without a name (O_TMPFILE) that vanishes if the process dies; on file systems
  // without such files, a named one as below. It gets a temporary name only when a file of
  // the target's name exists, just before it is renamed over it.
  kUnnamedWherePossible,
  // A new file under an unpredictable name "<target>.saving-XXXXXX".
  kNamed,
};

// Replaces the file at `path` with `bytes` so that it is either the old file or the whole
// new one: the bytes go to a temporary file in the same folder, are flushed to disk, and only
// then take the target's name; then the folder is flushed. The new file keeps the mode and
// group of the file it replaces.
//
// A temporary file that has a name is locked (flock) by its writer for as long as it exists.
// One left behind by a writer that died before the rename is removed by the next save of the
// same target, which removes only the regular files of that exact name pattern that it can
// lock, never one a live writer holds, and never follows a link.
//
// True means the data are flushed, the name is in place and the folder is flushed. A link or
// anything else than a regular file at `path` is left alone and raises ENotRegularFile. A
// folder that cannot be flushed once the new file is in place raises ENotDurable. On other
// failures the code is set in `io`, any earlier file of that name is left as it was, no
// temporary file remains, and false is returned.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind = SaveTemporary::kUnnamedWherePossible);

}  // namespace quorvane::platform
