#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvane::platform {

// Replaces the file at `path` with `bytes` so that it is either the old file or the whole
// new one: the bytes go to a temporary file in the same folder, are flushed to disk, and only
// then take the target's name. On failure the pending I/O result code is set, any earlier file
// of that name is left as it was, no temporary file remains, and false is returned.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quorvane::platform
