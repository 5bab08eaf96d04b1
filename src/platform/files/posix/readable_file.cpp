#include "platform/files/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvane::platform {

std::optional<std::string> WhyFileIsUnreadable(const std::string& native_path) {
  // Non-blocking, so that a named pipe without a writer does not hold the window up.
  const int descriptor = ::open(native_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::strerror(errno);
  struct stat info {};
  const bool folder = ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
  ::close(descriptor);
  if (folder) return std::strerror(EISDIR);
  return std::nullopt;
}

}  // namespace quorvane::platform
