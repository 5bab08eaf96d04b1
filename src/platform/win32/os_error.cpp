#include "platform/os_error.h"

#include <windows.h>

#include "platform/io_error_texts.h"
#include "platform/io_result.h"

namespace quorvane::platform {

// The system's numbers are the program's own here; only the ways of saying "the disk is full"
// become the code of a write that stored fewer bytes than asked.
int32_t OsErrorCode(int system_error, const std::string& /*path*/) {
  return system_error;
}

int32_t WriteFailureCode(int system_error, const std::string& path) {
  switch (system_error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return io_code::kDiskFull;
    default:
      return OsErrorCode(system_error, path);
  }
}

// The program's own English texts where it has one, so that messages read the same on every
// machine; otherwise the system's English message, without its final period and line end.
std::string SystemErrorText(int system_error) {
  if (const IoErrorTexts* texts = FindIoErrorTexts(system_error);
      texts != nullptr && !texts->system.empty()) {
    return std::string(texts->system);
  }
  char buffer[512] = {};
  const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, static_cast<DWORD>(system_error),
                                        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), buffer,
                                        sizeof buffer, nullptr);
  std::string text(buffer, length);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' ')) {
    text.pop_back();
  }
  if (text.empty()) return "System error " + std::to_string(system_error);
  return text;
}

}  // namespace quorvane::platform
