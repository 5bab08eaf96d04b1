/*
 * Takes an exclusive flock on the folder itself, with no lock file, and keeps it as long as the
 * object lives. The constructor polls without blocking, so between attempts it can report once
 * that it waits and ask keep_waiting whether to go on; the descriptor held in lock_ carries the
 * lock.
 */
#include "platform/files/zoka_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/errors.h"
#include "platform/locale/text_encoding.h"
#include "platform/os_error.h"

namespace quorvane::platform {
namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

// 0 when the lock is taken, else errno of the refusal.
int TryLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

ZokaFolderLock::ZokaFolderLock(const std::string& folder, const ReportWaiting& report_waiting,
                               const KeepWaiting& keep_waiting)
    : lock_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!lock_.IsOpen()) {
    // A missing folder, or a path that is no folder, leaves an object that holds no lock, and
    // nothing is raised.
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw EFolderNotLocked(NativePathToUtf8(folder), SystemErrorText(errno));
  }
  const int fd = static_cast<int>(lock_.Get());
  bool reported = false;
  for (int refusal = TryLock(fd); refusal != 0; refusal = TryLock(fd)) {
    if (refusal != EWOULDBLOCK)
      throw EFolderNotLocked(NativePathToUtf8(folder), SystemErrorText(refusal));
    if (!reported) {
      reported = true;
      if (report_waiting) {
        report_waiting("Waiting for another conversion using " + NativePathToUtf8(folder) + " ...");
      }
    }
    // Asked after each refusal, before the sleep; without the callback the wait has no time limit.
    if (keep_waiting && !keep_waiting()) throw EWaitAbandoned(NativePathToUtf8(folder));
    std::this_thread::sleep_for(kRetryInterval);
  }
}

// Closing the descriptor releases the lock.
ZokaFolderLock::~ZokaFolderLock() = default;

}  // namespace quorvane::platform
