/*
 * Holds an exclusive flock on the folder itself, so no lock file is needed. The constructor tries
 * without blocking, reports the first refusal once, and asks keep_waiting before each pause, so
 * that a waiting conversion can still be stopped. The lock is advisory: it holds back only
 * programs that also call flock on this folder.
 */
#include "platform/zoka_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/errors.h"
#include "platform/os_error.h"
#include "platform/text_encoding.h"

namespace quorvane::platform {
namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

// 0 when the lock is taken, else errno of the refusal.
int TryLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    // A signal may interrupt the call; that says nothing about the lock, so it is tried again.
    if (errno != EINTR) return errno;
  }
}

}  // namespace

ZokaFolderLock::ZokaFolderLock(const std::string& folder, const ReportWaiting& report_waiting,
                               const KeepWaiting& keep_waiting)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (folder_.Get() < 0) {
    // Without a folder there is nothing to share, so construction succeeds with no lock held.
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw EFolderNotLocked(NativePathToUtf8(folder), ErrnoText(errno));
  }
  bool reported = false;
  for (int refusal = TryLock(folder_.Get()); refusal != 0; refusal = TryLock(folder_.Get())) {
    if (refusal != EWOULDBLOCK)
      throw EFolderNotLocked(NativePathToUtf8(folder), ErrnoText(refusal));
    if (!reported) {
      reported = true;
      if (report_waiting) {
        report_waiting("Waiting for another conversion using " + NativePathToUtf8(folder) + " ...");
      }
    }
    if (keep_waiting && !keep_waiting()) throw EWaitAbandoned(NativePathToUtf8(folder));
    std::this_thread::sleep_for(kRetryInterval);
  }
}

}  // namespace quorvane::platform
