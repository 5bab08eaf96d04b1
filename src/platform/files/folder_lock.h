#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/files/descriptor_io.h"

namespace quorvane::platform {

// What stays the same for every path that leads to one folder (a drive letter, a share, a
// junction, a link): the volume and the folder's index on it.
struct FolderIdentity {
  std::uint32_t volume = 0;
  std::uint64_t index = 0;
};

// Exclusive use of a folder by one process at a time. The lock creates no file and ends with
// the process that holds it: on POSIX systems an advisory flock on the folder's own
// descriptor, on Windows a named mutex in the global namespace, whose name the user of the
// lock makes from the folder's identity (POSIX systems need no name and never ask for it).
class FolderLock {
 public:
  enum class State {
    kReleased,  // not tried yet, or let go
    kHeld,      // this process holds the folder
    kBusy,      // another process holds it
    kMissing,   // there is no such folder, so nothing to lock
    kFailed,    // the system refused the lock: Failure() says why
  };
  using LockName = std::function<std::string(const FolderIdentity& folder)>;
  using KeepWaiting = std::function<bool()>;

  FolderLock(std::string folder, LockName lock_name);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // One try, without waiting.
  State Try();
  // Tries again about every 50 ms while the folder is busy; `keep_waiting` runs before each
  // try, and when it returns false the wait ends with the folder still busy.
  State Wait(const KeepWaiting& keep_waiting);
  void Release();

  State Current() const { return state_; }
  // The system's words for the refusal, when the state is kFailed.
  const std::string& Failure() const { return failure_; }

 private:
  State Fail(int error);

  std::string folder_;
  LockName lock_name_;
  State state_ = State::kReleased;
  std::string failure_;
  // What holds the lock: the only descriptor of the open folder, or the mutex.
  OwnedDescriptor lock_;
};

}  // namespace quorvane::platform
