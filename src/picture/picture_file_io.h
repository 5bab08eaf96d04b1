#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvane::picture {

// Reads the whole bitmap file into `bytes`, whose memory serves one picture after another:
// sized from fstat and read in one call, more only if the file grew meanwhile. Raises
// EFOpenError when the file cannot be opened or read, EInvalidGraphic when it is far larger
// than any picture.
void ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Creates or truncates the file and writes the bytes. Raises EFOpenError when it cannot.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quorvane::picture
