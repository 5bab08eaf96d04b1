#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files/descriptor_io.h"

namespace quorvane::platform {

// Opening a file that the user chose: for reading only, while other programs may read and
// write it, links followed. A folder is refused; so is, on Windows, a device or pipe. Opening
// never waits for a named pipe's other end.

// Opens an existing file that the user chose; a folder is refused as access denied.
OpenedFile OpenChosenFileForReading(const std::string& path);

// Why the file at this native path cannot be opened for reading, in the system's words
// ("No such file or directory", "Permission denied", "Is a directory"); nothing when it can.
// Nothing is read and the file is closed again at once.
std::optional<std::string> WhyFileIsUnreadable(const std::string& native_path);

// A file named on a command line to be read, looked at and then opened for reading only, links
// followed. Each step runs only when the one before it went well.
struct InputFile {
  enum class Failure {
    kNone,
    kIsFolder,     // the path names a folder
    kSizeUnknown,  // the size could not be had: a missing file, a pipe, a device
    kNotOpened,    // the size is known, but the file could not be opened
  };
  Failure failure = Failure::kNone;
  std::string reason;  // the system's own words, for kSizeUnknown and kNotOpened
  std::uint64_t size = 0;
  OwnedDescriptor file;  // open when there is no failure
};

InputFile OpenInputFile(const std::string& path);

}  // namespace quorvane::platform
