#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/io_result.h"

namespace quorvane::platform {

// Where the bytes wait until they take the target's name.
enum class SaveTemporary {
  // A file without a name (O_TMPFILE) that vanishes if the process dies; on file systems
  // without such files, a named one as below.
  kUnnamedWherePossible,
  // A new file under an unpredictable name "<target>.saving-XXXXXX".
  kNamed,
};

// Replaces the file at `path` with `bytes` so that it is either the old file or the whole
// new one: the bytes go to a temporary file in the same folder, are flushed to disk, and only
// then take the target's name. The new file keeps the mode and group of the file it
// replaces. A link or anything else than a regular file at `path` is left alone and raises
// ENotRegularFile. On other failures the code is set in `io`, any earlier file of that name
// is left as it was, no temporary file remains, and false is returned.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind = SaveTemporary::kUnnamedWherePossible);

}  // namespace quorvane::platform
