#include "platform/files/folder_lock.h"

#include <windows.h>

#include <sddl.h>

#include <memory>

#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

constexpr DWORD kRetryMilliseconds = 50;

HANDLE Handle(const OwnedDescriptor& object) {
  return reinterpret_cast<HANDLE>(object.Get());
}

// The folder's identity, or the system's error. Opening a folder takes backup semantics;
// nothing is read and every other program may use the folder meanwhile.
DWORD IdentifyFolder(const std::string& folder, FolderIdentity& identity) {
  const OwnedDescriptor opened(reinterpret_cast<OwnedDescriptor::Native>(
      ::CreateFileW(WidePath(folder).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  if (!opened.IsOpen()) return ::GetLastError();
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(Handle(opened), &info)) return ::GetLastError();
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ERROR_DIRECTORY;
  identity.volume = info.dwVolumeSerialNumber;
  identity.index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return ERROR_SUCCESS;
}

// ERROR_SUCCESS when this thread holds `mutex`, WAIT_TIMEOUT while another holds it after
// `wait` ms, else the system's error. An abandoned mutex was held by a process that ended
// without letting go: it is ours now.
DWORD Take(HANDLE mutex, DWORD wait) {
  const DWORD outcome = ::WaitForSingleObject(mutex, wait);
  if (outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED) return ERROR_SUCCESS;
  if (outcome == WAIT_TIMEOUT) return WAIT_TIMEOUT;
  return ::GetLastError();
}

// A shared folder's lock is every user's too. A mutex made with the default security would
// let only its maker's account open it, and another user's process would fail to lock
// instead of waiting. Everyone may wait for it and release what they hold; nobody but the
// system and administrators may change it.
constexpr DWORD kLockRights = SYNCHRONIZE | MUTEX_MODIFY_STATE;
constexpr const wchar_t* kLockSecurity = L"D:(A;;GA;;;SY)(A;;GA;;;BA)(A;;0x00100001;;;WD)";
static_assert(kLockRights == 0x00100001);

}  // namespace

FolderLock::~FolderLock() {
  Release();
}

FolderLock::State FolderLock::Try() {
  if (state_ == State::kHeld) return state_;
  if (!lock_.IsOpen()) {
    FolderIdentity identity;
    if (const DWORD error = IdentifyFolder(folder_, identity); error != ERROR_SUCCESS) {
      // Nothing to share in a folder that is not there.
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
          error == ERROR_DIRECTORY) {
        return state_ = State::kMissing;
      }
      return Fail(static_cast<int>(error));
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(kLockSecurity, SDDL_REVISION_1,
                                                                &descriptor, nullptr)) {
      return Fail(static_cast<int>(::GetLastError()));
    }
    const std::unique_ptr<void, decltype(&::LocalFree)> owned_descriptor(descriptor, &::LocalFree);
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    // Only the rights the lock needs are asked for, also of a mutex that another user made.
    const HANDLE mutex =
        ::CreateMutexExW(&security, WideFromWtf8(lock_name_(identity)).c_str(), 0, kLockRights);
    // CreateMutexExW gives no handle, not an invalid one, when it fails.
    if (mutex == nullptr) return Fail(static_cast<int>(::GetLastError()));
    lock_ = OwnedDescriptor(reinterpret_cast<OwnedDescriptor::Native>(mutex));
  }
  const DWORD taken = Take(Handle(lock_), 0);
  if (taken == ERROR_SUCCESS) return state_ = State::kHeld;
  if (taken == WAIT_TIMEOUT) return state_ = State::kBusy;
  return Fail(static_cast<int>(taken));
}

FolderLock::State FolderLock::Wait(const KeepWaiting& keep_waiting) {
  for (Try(); state_ == State::kBusy;) {
    if (keep_waiting && !keep_waiting()) return state_;
    const DWORD taken = Take(Handle(lock_), kRetryMilliseconds);
    if (taken == ERROR_SUCCESS) return state_ = State::kHeld;
    if (taken != WAIT_TIMEOUT) return Fail(static_cast<int>(taken));
  }
  return state_;
}

// A mutex stays owned by its thread until it is released, whatever becomes of the handle.
void FolderLock::Release() {
  if (state_ == State::kHeld) ::ReleaseMutex(Handle(lock_));
  lock_ = OwnedDescriptor();
  state_ = State::kReleased;
}

}  // namespace quorvane::platform
