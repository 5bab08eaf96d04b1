/*
 * Takes the lock with flock on the folder's own descriptor, which stays open after a busy try so
 * that the next one asks again without opening. Two objects in one process exclude each other too,
 * since each opens the folder for itself.
 */
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace quorvane::platform {
namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

}  // namespace

FolderLock::~FolderLock() = default;

FolderLock::State FolderLock::Try() {
  if (state_ == State::kHeld) return state_;
  if (!lock_.IsOpen()) {
    lock_ = OwnedDescriptor(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock_.IsOpen()) {
      // O_DIRECTORY gives ENOTDIR when the path names a file, which counts as a missing folder.
      if (errno == ENOENT || errno == ENOTDIR) return state_ = State::kMissing;
      return Fail(errno);
    }
  }
  for (;;) {
    if (::flock(static_cast<int>(lock_.Get()), LOCK_EX | LOCK_NB) == 0) {
      return state_ = State::kHeld;
    }
    if (errno == EWOULDBLOCK) return state_ = State::kBusy;
    if (errno != EINTR) return Fail(errno);
  }
}

FolderLock::State FolderLock::Wait(const KeepWaiting& keep_waiting) {
  while (Try() == State::kBusy) {
    // The first try comes before any question; an empty keep_waiting never ends the wait.
    if (keep_waiting && !keep_waiting()) return state_;
    std::this_thread::sleep_for(kRetryInterval);
  }
  return state_;
}

// Closing the descriptor releases the lock.
void FolderLock::Release() {
  lock_ = OwnedDescriptor();
  state_ = State::kReleased;
}

}  // namespace quorvane::platform
