#pragma once

#include <cstdint>
#include <string>

namespace quorvane::platform {

// The system's own error numbers (errno on POSIX systems, GetLastError() on Windows) as the
// rest of the program speaks them: Windows error numbers and their texts.

// The Windows error number of a failed call. `path` is the file the call was about: a missing
// file in an existing folder is "file not found" (2), a missing folder on the way is "path not
// found" (3). On Windows the number is the system's own.
int32_t OsErrorCode(int system_error, const std::string& path = {});

// The pending I/O code of a write or flush that failed with this error: a full disk, a quota
// or a file size limit all store fewer bytes than asked (101); anything else is the system's
// own error.
int32_t WriteFailureCode(int system_error, const std::string& path);

// The operating system's own text for a Windows error number, as shown after
// "Cannot open file ...".
std::string OsErrorText(int32_t os_error);

// The system's own words for its error number ("No locks available"), for texts that give the
// system's reason for a failure that has no Windows error number of its own.
std::string SystemErrorText(int system_error);

}  // namespace quorvane::platform
