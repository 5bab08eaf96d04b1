#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/descriptor_io.h"

namespace quorvane::platform {

// Exclusive use of the ZOKA folder by one conversion at a time, across processes. The
// picture and the scratch files there have fixed names, so two conversions at once would
// read each other's files. The lock is an advisory flock on the folder's own descriptor: it
// creates no file and ends with the process that holds it.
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
  ZokaFolderLock(const ZokaFolderLock&) = delete;
  ZokaFolderLock& operator=(const ZokaFolderLock&) = delete;

  bool Held() const { return folder_.Get() >= 0; }

 private:
  // Closing the only descriptor of the open folder releases the lock.
  OwnedDescriptor folder_;
};

}  // namespace quorvane::platform
