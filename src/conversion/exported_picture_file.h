#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvane::conversion {

// The exported picture in the ZOKA folder, read back and written again whole, as a file of
// the program's own (platform/files/own_file.h). Messages name the file as `shown_as`.

// Reads the whole file into `bytes`, whose memory serves one file after another. Returns
// false, with `bytes` unspecified, for a file of more than `limit` bytes, which is not read to
// its end. Raises EFOpenError "Cannot open file" when the file cannot be opened or read.
bool ReadExportedPicture(const std::string& path, const std::string& shown_as, std::size_t limit,
                         std::vector<std::uint8_t>& bytes);

// Creates the file, or writes over the one there, with the bytes and nothing after them.
// Raises EFOpenError "Cannot create file" when it cannot.
void WriteExportedPicture(const std::string& path, const std::string& shown_as,
                          std::span<const std::uint8_t> bytes);

}  // namespace quorvane::conversion
