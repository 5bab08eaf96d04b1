#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvane::platform {

// Whole files read and written in one go, for a program's own fixed files in folders that
// other people may write to (see own_file.h). Messages name the file as `shown_as`.

// Reads the whole file into `bytes`, whose memory serves one file after another: sized from
// the file's size and read in one call, more only if the file grew meanwhile. Returns false, with
// `bytes` unspecified, for a file of more than `limit` bytes, which is not read to its end.
// Raises EFOpenError "Cannot open file" when the file cannot be opened or read.
bool ReadWholeFile(const std::string& path, const std::string& shown_as, std::size_t limit,
                   std::vector<std::uint8_t>& bytes);

// Creates or truncates the file and writes the bytes. Raises EFOpenError "Cannot create file"
// when it cannot.
void WriteWholeFile(const std::string& path, const std::string& shown_as,
                    std::span<const std::uint8_t> bytes);

}  // namespace quorvane::platform
