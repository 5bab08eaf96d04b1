#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/files/descriptor_io.h"

namespace quorvane::platform {

// Exclusive use of the ZOKA folder by one conversion at a time, across processes. The
// picture and the scratch files there have fixed names, so two conversions at once would
// read each other's files. The lock creates no file and ends with the process that holds it:
// on POSIX systems an advisory flock on the folder's own descriptor, on Windows a named mutex
// whose name comes from the folder's identity (its volume and file index), so that every path
// to the same folder meets the same lock.
class ZokaFolderLock {
 public:
  using ReportWaiting = std::function<void(std::string_view text)>;
  using KeepWaiting = std::function<bool()>;

  // Takes the lock on `folder`. When another process holds it, `report_waiting` is given the
  // text "Waiting for another conversion using FOLDER ..." once, and the lock is tried again
  // about every 50 ms; `keep_waiting` runs between the tries, and when it returns false the
  // wait is given up with EWaitAbandoned. A folder that cannot be locked for any other reason
  // (a file system without locks, a folder that cannot be opened) raises EFolderNotLocked:
  // a conversion never goes on unlocked. Only a missing folder is not locked: there is
  // nothing in it to share, and whatever uses it reports its absence.
  ZokaFolderLock(const std::string& folder, const ReportWaiting& report_waiting,
                 const KeepWaiting& keep_waiting);
  ~ZokaFolderLock();
  ZokaFolderLock(const ZokaFolderLock&) = delete;
  ZokaFolderLock& operator=(const ZokaFolderLock&) = delete;

  bool Held() const { return lock_.IsOpen(); }

 private:
  // What holds the lock: the only descriptor of the open folder, or the mutex.
  OwnedDescriptor lock_;
};

}  // namespace quorvane::platform
