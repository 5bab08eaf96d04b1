#include "platform/files/zoka_folder_lock.h"

#include <windows.h>

#include <sddl.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "platform/errors.h"
#include "platform/locale/text_encoding.h"
#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

constexpr DWORD kRetryMilliseconds = 50;

HANDLE Handle(const OwnedDescriptor& object) {
  return reinterpret_cast<HANDLE>(object.Get());
}

// The mutex's name: the folder's volume serial number and file index, which are the same for
// every path that leads to the folder (a drive letter, a share, a junction). In the global
// namespace, so that conversions of every user's session meet at one lock.
std::wstring MutexName(const BY_HANDLE_FILE_INFORMATION& folder) {
  wchar_t name[80] = {};
  std::swprintf(name, sizeof name / sizeof name[0], L"Global\\quorvane-zoka-%08lx-%08lx%08lx",
                static_cast<unsigned long>(folder.dwVolumeSerialNumber),
                static_cast<unsigned long>(folder.nFileIndexHigh),
                static_cast<unsigned long>(folder.nFileIndexLow));
  return name;
}

// The folder's identity, or the system's error. Opening a folder takes backup semantics;
// nothing is read and every other program may use the folder meanwhile.
DWORD IdentifyFolder(const std::string& folder, BY_HANDLE_FILE_INFORMATION& info) {
  const OwnedDescriptor opened(reinterpret_cast<OwnedDescriptor::Native>(
      ::CreateFileW(WidePath(folder).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  if (!opened.IsOpen()) return ::GetLastError();
  if (!::GetFileInformationByHandle(Handle(opened), &info)) return ::GetLastError();
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ERROR_DIRECTORY;
  return ERROR_SUCCESS;
}

// The folder is every user's, so its lock is too. A mutex made with the default security
// would let only its maker's account open it, and another user's conversion would fail to
// lock instead of waiting. Everyone may wait for it and release what they hold; nobody but the
// system and administrators may change it.
constexpr DWORD kLockRights = SYNCHRONIZE | MUTEX_MODIFY_STATE;
constexpr const wchar_t* kLockSecurity = L"D:(A;;GA;;;SY)(A;;GA;;;BA)(A;;0x00100001;;;WD)";
static_assert(kLockRights == 0x00100001);

}  // namespace

ZokaFolderLock::ZokaFolderLock(const std::string& folder, const ReportWaiting& report_waiting,
                               const KeepWaiting& keep_waiting) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (const DWORD error = IdentifyFolder(folder, info); error != ERROR_SUCCESS) {
    // Nothing to share in a folder that is not there.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
        error == ERROR_DIRECTORY) {
      return;
    }
    throw EFolderNotLocked(NativePathToUtf8(folder), SystemErrorText(static_cast<int>(error)));
  }
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(kLockSecurity, SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
    throw EFolderNotLocked(NativePathToUtf8(folder),
                           SystemErrorText(static_cast<int>(::GetLastError())));
  }
  const std::unique_ptr<void, decltype(&::LocalFree)> owned_descriptor(descriptor, &::LocalFree);
  SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  // Only the rights the lock needs are asked for, also of a mutex that another user made.
  OwnedDescriptor mutex(reinterpret_cast<OwnedDescriptor::Native>(
      ::CreateMutexExW(&security, MutexName(info).c_str(), 0, kLockRights)));
  // CreateMutexExW gives no handle, not an invalid one, when it fails.
  if (mutex.Get() == 0) {
    mutex.Release();
    throw EFolderNotLocked(NativePathToUtf8(folder),
                           SystemErrorText(static_cast<int>(::GetLastError())));
  }
  bool reported = false;
  for (DWORD wait = 0;; wait = kRetryMilliseconds) {
    const DWORD outcome = ::WaitForSingleObject(Handle(mutex), wait);
    // An abandoned mutex was held by a conversion that ended without letting go: it is ours now.
    if (outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED) break;
    if (outcome != WAIT_TIMEOUT) {
      throw EFolderNotLocked(NativePathToUtf8(folder),
                             SystemErrorText(static_cast<int>(::GetLastError())));
    }
    if (!reported) {
      reported = true;
      if (report_waiting) {
        report_waiting("Waiting for another conversion using " + NativePathToUtf8(folder) + " ...");
      }
    }
    if (keep_waiting && !keep_waiting()) throw EWaitAbandoned(NativePathToUtf8(folder));
  }
  lock_ = std::move(mutex);
}

// A mutex stays owned by its thread until it is released, whatever becomes of the handle.
ZokaFolderLock::~ZokaFolderLock() {
  if (lock_.IsOpen()) ::ReleaseMutex(Handle(lock_));
}

}  // namespace quorvane::platform
