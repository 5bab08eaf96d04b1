#pragma once

#include <cstdint>
#include <string>

#include "platform/files/descriptor_io.h"

namespace quorvane::platform {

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
