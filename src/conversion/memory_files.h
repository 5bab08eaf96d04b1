#pragma once

// Files served from memory, for the fuzz build only (QUORVANE_MEMORY_FILES): a fuzz target
// hands the conversion its input here instead of writing megabytes to a file for every input.
// A source opened for reading under a served path (untyped_file.h) reads the served bytes;
// everything else, and every other build, goes to the system's files.

#include <cstdint>
#include <span>
#include <string>

namespace quorvane::conversion {

#if defined(QUORVANE_MEMORY_FILES)

// From now on, opening `path` for reading reads `bytes`, which must stay in place until the
// next call. One path is served at a time.
void ServeFileFromMemory(const std::string& path, std::span<const std::uint8_t> bytes);

// The served bytes when `path` is the served path.
const std::span<const std::uint8_t>* ServedFile(const std::string& path);

#endif

}  // namespace quorvane::conversion
