#pragma once

#include <cstdint>
#include <string>

namespace quorvane::platform {

// Opening the program's own fixed files (the exported picture and the scratch files) in
// folders that other people may write to. A name there is never followed when it is a link,
// and anything but a plain regular file (a link, a named pipe, a device, a folder, a file
// with a second hard link when writing) is refused instead of being read or written through.

struct OpenedFile {
  int fd = -1;        // the descriptor, or -1
  int32_t error = 0;  // the Windows error number when fd is -1
};

// Opens an existing regular file for reading.
OpenedFile OpenRegularFileForReading(const std::string& path);

// Creates a regular file for writing, or truncates the one that is there.
OpenedFile CreateRegularFile(const std::string& path);

}  // namespace quorvane::platform
