/*
 * Builds a lock without touching the folder, and records a failure by first letting go of whatever
 * lock_ held, then keeping the error's text.
 */
#include "platform/files/folder_lock.h"

#include <utility>

#include "platform/os_error.h"

namespace quorvane::platform {

FolderLock::FolderLock(std::string folder, LockName lock_name)
    : folder_(std::move(folder)), lock_name_(std::move(lock_name)) {}

FolderLock::State FolderLock::Fail(int error) {
  lock_ = OwnedDescriptor();
  failure_ = SystemErrorText(error);
  return state_ = State::kFailed;
}

}  // namespace quorvane::platform
