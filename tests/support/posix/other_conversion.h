#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace quorvane::testing {

// The ZOKA folder's lock as another conversion holds it: flock conflicts between two opens of
// the folder even within one process, so the test's own process can play the other program.
class OtherConversion {
 public:
  explicit OtherConversion(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  OtherConversion(const OtherConversion&) = delete;
  OtherConversion& operator=(const OtherConversion&) = delete;
  ~OtherConversion() { Release(); }

  // Takes the lock without waiting; false while someone else holds it.
  bool TryTake() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace quorvane::testing
