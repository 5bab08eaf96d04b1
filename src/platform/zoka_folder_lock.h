#pragma once

#include <functional>
#include <string>
#include <string_view>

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
  // wait is given up with EWaitAbandoned. A folder that cannot be opened (it is missing, for
  // instance) or locked is not waited for: whatever uses it reports its own failure.
  ZokaFolderLock(const std::string& folder, const ReportWaiting& report_waiting,
                 const KeepWaiting& keep_waiting);
  ~ZokaFolderLock();
  ZokaFolderLock(const ZokaFolderLock&) = delete;
  ZokaFolderLock& operator=(const ZokaFolderLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace quorvane::platform
