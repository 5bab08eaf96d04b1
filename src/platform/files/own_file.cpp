/*
 * Reads a file into the caller's buffer through one template that serves both strings and byte
 * vectors. It opens the file, asks its size, reads, and trims the buffer to the limit.
 */
#include "platform/files/own_file.h"

#include "platform/files/descriptor_io.h"
#include "platform/os_error.h"

namespace quorvane::platform {
namespace {

template <typename Bytes>
OwnFileContents ReadWhole(const std::string& path, std::size_t limit, BeyondLimit beyond,
                          Bytes& bytes) {
  const OpenedFile opened = OpenOwnFileForReading(path);
  if (!opened.file.IsOpen()) return {opened.error, false};
  const FileSize stated = SizeOfFile(opened.file);
  std::size_t size_hint = 0;
  // Only here is the stated size a condition: with kFirstPart an unknown size just leaves the hint
  // at 0.
  if (beyond == BeyondLimit::kNothing) {
    if (stated.error != 0) return {OsErrorCode(stated.error, path), false};
    if (stated.bytes > limit) return {0, true};
  }
  if (stated.error == 0) size_hint = static_cast<std::size_t>(stated.bytes);
  const Transfer read = ReadToEnd(opened.file, size_hint, limit, bytes);
  if (read.error != 0) return {OsErrorCode(read.error, path), false};
  // What lies past the limit, in a file that grew meanwhile or whose first part is kept, is
  // left alone.
  const bool beyond_limit = read.done > limit;
  // With a limit of 100, a file of exactly 100 bytes is complete, while 101 bytes read are cut to
  // 100 and flagged.
  if (beyond_limit) bytes.resize(limit);
  return {0, beyond_limit};
}

}  // namespace

OwnFileContents ReadOwnFile(const std::string& path, std::size_t limit, BeyondLimit beyond,
                            std::string& bytes) {
  return ReadWhole(path, limit, beyond, bytes);
}

OwnFileContents ReadOwnFile(const std::string& path, std::size_t limit, BeyondLimit beyond,
                            std::vector<std::uint8_t>& bytes) {
  return ReadWhole(path, limit, beyond, bytes);
}

}  // namespace quorvane::platform
