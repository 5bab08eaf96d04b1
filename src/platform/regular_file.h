#pragma once

#include <cstdint>
#include <string>

#include "platform/descriptor_io.h"

namespace quorvane::platform {

// Opening the files the program reads and writes.
//
// The program's own fixed files (the exported picture and the scratch files) lie in folders
// that other people may write to. A name there is never followed when it is a link (on
// Windows, a reparse point), and anything but a plain regular file (a link, a named pipe, a
// device such as CON or NUL, a folder, a file with a second hard link) is refused
// as access denied (5) instead of being read or written through.

struct OpenedFile {
  OwnedDescriptor file;  // open unless `error` is set
  int32_t error = 0;     // the Windows error number of the failure
};

// Opens an existing regular file of the program's own for reading.
OpenedFile OpenRegularFileForReading(const std::string& path);

// Creates a regular file of the program's own for writing, or truncates the one that is there.
OpenedFile CreateRegularFile(const std::string& path);

// Opens an existing file that the user chose, for reading only, while other programs may read
// and write it. Links are followed. A folder is refused as access denied; so is, on Windows, a
// device or pipe. Opening never waits for a named pipe's other end.
OpenedFile OpenChosenFileForReading(const std::string& path);

}  // namespace quorvane::platform
