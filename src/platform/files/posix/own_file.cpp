#include "platform/files/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/io_result.h"
#include "platform/os_error.h"

#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace quorvane::platform {
namespace {

// The code for a failed open: a name that holds something else than a regular file is
// refused as access denied, whatever the system said about it (ELOOP for a link under
// O_NOFOLLOW, ENXIO for a pipe without a reader).
int32_t OpenFailure(int error_number, const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return io_code::kAccessDenied;
  return OsErrorCode(error_number, path);
}

OpenedFile Refused() {
  return {OwnedDescriptor(), io_code::kAccessDenied};
}

// Not blocking, so that opening a named pipe returns at once instead of waiting for its
// other end; the check that follows refuses it.
OpenedFile Open(const std::string& path, int flags) {
  OwnedDescriptor file(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (!file.IsOpen()) return {OwnedDescriptor(), OpenFailure(errno, path)};
  const int fd = static_cast<int>(file.Get());
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {OwnedDescriptor(), OsErrorCode(errno, path)};
  if (!S_ISREG(info.st_mode)) return Refused();
  // A second hard link is a name someone else may have made for a file of theirs: writing
  // would reach it, and reading would take its contents for the program's own.
  if (info.st_nlink > 1) return Refused();
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return {std::move(file), 0};
}

}  // namespace

OpenedFile OpenOwnFileForReading(const std::string& path) {
  return Open(path, O_RDONLY);
}

OpenedFile CreateOwnFile(const std::string& path) {
  return Open(path, O_WRONLY | O_CREAT);
}

int EndOwnFileHere(const OwnedDescriptor& file) {
  const int fd = static_cast<int>(file.Get());
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  if (end < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (info.st_size > end && ::ftruncate(fd, end) != 0) return errno;
  return 0;
}

}  // namespace quorvane::platform
