#pragma once

#include <cstdint>
#include <string>

namespace quorvane::platform {

// Maps a C library errno to the Windows error number the rest of the program speaks.
// `path` is the file the failing call was about: a missing file in an existing folder is
// "file not found" (2), a missing folder on the way is "path not found" (3).
int32_t OsErrorFromErrno(int error_number, const std::string& path = {});

// The pending I/O code of a write or flush that failed with this errno: a full disk, a
// quota or a file size limit all store fewer bytes than asked (101); anything else is the
// system's own error.
int32_t WriteFailureCode(int error_number, const std::string& path);

// The operating system's own text for a Windows error number, as shown after
// "Cannot open file ...".
std::string OsErrorText(int32_t os_error);

// The C library's own words for an errno ("No locks available"), for texts that give the
// system's reason for a failure that has no Windows error number of its own.
std::string ErrnoText(int error_number);

}  // namespace quorvane::platform
