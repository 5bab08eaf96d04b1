#pragma once

#include <cstdint>
#include <string>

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

// Creates a file of the program's own for writing, or truncates the one that is there.
OpenedFile CreateOwnFile(const std::string& path);

}  // namespace quorvane::platform
