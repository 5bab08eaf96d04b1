#include "platform/zoka_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/errors.h"
#include "platform/text_encoding.h"

namespace quorvane::platform {
namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

bool TryLock(int fd, int& error_number) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) {
      error_number = errno;
      return false;
    }
  }
}

}  // namespace

ZokaFolderLock::ZokaFolderLock(const std::string& folder, const ReportWaiting& report_waiting,
                               const KeepWaiting& keep_waiting) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int error_number = 0;
  bool reported = false;
  while (!TryLock(fd, error_number)) {
    if (error_number != EWOULDBLOCK) {
      ::close(fd);
      return;
    }
    if (!reported) {
      reported = true;
      if (report_waiting) {
        report_waiting("Waiting for another conversion using " + NativePathToUtf8(folder) + " ...");
      }
    }
    if (keep_waiting && !keep_waiting()) {
      ::close(fd);
      throw EWaitAbandoned(NativePathToUtf8(folder));
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
  fd_ = fd;
}

ZokaFolderLock::~ZokaFolderLock() {
  // Closing the only descriptor of the open folder releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorvane::platform
