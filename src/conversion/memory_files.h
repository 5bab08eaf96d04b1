#pragma once

// Files served from memory, for the fuzz build only (QUORVANE_MEMORY_FILES): a fuzz target
// hands the conversion its input here, and keeps the program's own files (the exported picture
// and the scratch files) here, instead of making system calls and writing megabytes for every
// input. Every other build goes to the system's files and compiles none of this.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvane::conversion {

#if defined(QUORVANE_MEMORY_FILES)

// A file's bytes in two parts, so that bytes added after a record need not be copied beside it.
struct ServedBytes {
  std::span<const std::uint8_t> head;
  std::span<const std::uint8_t> tail;

  std::size_t Size() const { return head.size() + tail.size(); }
};

// From now on, opening `path` for reading reads `bytes`, which must stay in place until the
// next call. One path is served at a time. A read into the very memory that holds the served
// bytes copies nothing: the bytes are there already.
void ServeFileFromMemory(const std::string& path, ServedBytes bytes);

// The served bytes when `path` is the served path.
const ServedBytes* ServedFile(const std::string& path);

// Copies the served bytes from `position` on into `into`, as many as there are; returns how
// many it copied.
std::size_t ReadServedBytes(const ServedBytes& bytes, std::size_t position,
                            std::span<std::uint8_t> into);

// From now on, the program's own files (platform/files/own_file.h) live in memory: creating one
// empties or makes its bytes, reading one reads them, and one that was never created is missing, as
// on disk. Their memory is kept from one input to the next.
void KeepOwnFilesInMemory();

// The bytes of the own file at `path`, made empty: nullptr when own files are on disk.
std::vector<std::uint8_t>* CreateOwnFileInMemory(const std::string& path);

// Whether own files are in memory; if so, `bytes` is set to those of the file at `path`, or
// to nullptr when it was never created.
bool FindOwnFileInMemory(const std::string& path, const std::vector<std::uint8_t>*& bytes);

#endif

}  // namespace quorvane::conversion
