#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvane::fuzzing {

// The stand-in for drive C that every input of one fuzzing process shares: a fresh folder
// with ZOKA and ZOKA/TEMP, made on first use, that QUORVANE_DRIVE_C points at from then on.
// It is removed when the process ends normally; a crash leaves it for inspection until the
// next fuzzing process starts.
const std::string& DriveRoot();

// A path inside the stand-in drive for a file of the fuzz target itself.
std::string DriveFile(const std::string& name);

// Creates or truncates the file and stores the bytes; aborts when it cannot, since a
// target that cannot write its input tests nothing.
void WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quorvane::fuzzing
