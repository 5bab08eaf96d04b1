#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/descriptor_io.h"

namespace quorvane::platform {

// Opening the program's own files.
//
// The program's own fixed files (the exported picture and the scratch files) lie in folders
// that other people may write to. A name there is never followed when it is a link (on
// Windows, a reparse point), and anything but a plain regular file (a link, a named pipe, a
// device such as CON or NUL, a folder, a file with a second hard link) is refused
// as access denied (5) instead of being read or written through.

// Opens an existing file of the program's own for reading.
OpenedFile OpenOwnFileForReading(const std::string& path);

// Opens a file of the program's own for writing from its start, creating it when it is not
// there. What the file held is written over rather than thrown away first: written again with
// as many bytes, as each conversion writes it, it keeps its pages and its place on the disk
// instead of giving them back and asking for new ones. EndOwnFileHere then cuts off what lies
// beyond the bytes written, before the file is closed.
OpenedFile CreateOwnFile(const std::string& path);

// Ends a file that CreateOwnFile opened where writing it stopped. Returns the system's error
// of a failure, else 0.
int EndOwnFileHere(const OwnedDescriptor& file);

// What a file of the program's own read in one go gave.
struct OwnFileContents {
  int32_t error = 0;          // the Windows error number of a failure, else 0
  bool beyond_limit = false;  // the file holds more than the limit, and its rest is not read
};

// What is read of a file that holds more than the limit.
enum class BeyondLimit {
  kNothing,    // its size refuses it before anything is read
  kFirstPart,  // its first `limit` bytes; its size only says how much to read at first
};

// Reads an existing file of the program's own, opened as OpenOwnFileForReading opens it, into
// `bytes`, whose memory serves one file after another: sized from the file's size and read in
// one call, more only if the file grew meanwhile, and never much more than `limit` bytes.
// Nothing stays open afterwards.
OwnFileContents ReadOwnFile(const std::string& path, std::size_t limit, BeyondLimit beyond,
                            std::string& bytes);
OwnFileContents ReadOwnFile(const std::string& path, std::size_t limit, BeyondLimit beyond,
                            std::vector<std::uint8_t>& bytes);

}  // namespace quorvane::platform
