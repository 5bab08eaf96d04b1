#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/exception.h"
#include "platform/files/folder_lock.h"

namespace quorvane {

// A conversion gave up waiting for another one to finish with the folder (UTF-8 path).
class EWaitAbandoned : public Exception {
 public:
  explicit EWaitAbandoned(const std::string& folder)
      : Exception("Stopped waiting for another conversion using " + folder) {}
};

// The folder that one conversion at a time may use could not be locked for this one, so it
// was not converted: another conversion could have changed the folder's files meanwhile.
// `folder` is the native path in UTF-8, `reason` the system's words for the failure.
class EFolderNotLocked : public Exception {
 public:
  EFolderNotLocked(const std::string& folder, const std::string& reason)
      : Exception("Cannot lock the folder " + folder + " (" + reason +
                  "); the file was not converted, as another conversion could use the folder "
                  "at the same time") {}
};

}  // namespace quorvane

namespace quorvane::conversion {

// The name of the Windows mutex that locks the ZOKA folder with identity `folder`:
// "Global\quorvane-zoka-VVVVVVVV-IIIIIIIIIIIIIIII", the volume serial number and the file index
// in lower-case hexadecimal. Every version of the program must make the same name, or two of
// them would convert in one folder at once. In the global namespace, so that conversions of
// every user's session meet at one lock.
std::string ZokaLockName(const platform::FolderIdentity& folder);

// Exclusive use of the ZOKA folder by one conversion at a time, across processes. The
// picture and the scratch files there have fixed names, so two conversions at once would
// read each other's files.
class ZokaLock {
 public:
  using ReportWaiting = std::function<void(std::string_view text)>;
  using KeepWaiting = std::function<bool()>;

  // Takes the lock on `folder`. When another conversion holds it, `report_waiting` is given
  // the text "Waiting for another conversion using FOLDER ..." once, and the lock is tried
  // again about every 50 ms; `keep_waiting` runs between the tries, and when it returns false
  // the wait is given up with EWaitAbandoned. A folder that cannot be locked for any other
  // reason (a file system without locks, a folder that cannot be opened) raises
  // EFolderNotLocked: a conversion never goes on unlocked. Only a missing folder is not
  // locked: there is nothing in it to share, and whatever uses it reports its absence.
  ZokaLock(const std::string& folder, const ReportWaiting& report_waiting,
           const KeepWaiting& keep_waiting);

  bool Held() const { return lock_.Current() == platform::FolderLock::State::kHeld; }

 private:
  platform::FolderLock lock_;
};

}  // namespace quorvane::conversion
