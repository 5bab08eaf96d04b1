#include "platform/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/regular_file.h"

namespace quorvane::platform {

BinaryFile::~BinaryFile() {
  if (fd_ >= 0) ::close(fd_);
}

void BinaryFile::OpenForReading(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
  // Not blocking, so that a named pipe chosen by mistake cannot stall the program.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) {
    SetIoResult(OsErrorFromErrno(errno, path));
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    SetIoResult(io_code::kAccessDenied);
  }
}

void BinaryFile::Create(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
  const OpenedFile file = CreateRegularFile(path);
  fd_ = file.fd;
  if (fd_ < 0) SetIoResult(file.error);
}

int64_t BinaryFile::SizeInRecords(std::size_t record_size) {
  if (fd_ < 0) {
    SetIoResult(io_code::kFileNotOpen);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    SetIoResult(OsErrorFromErrno(errno, path_));
    return -1;
  }
  return static_cast<int64_t>(info.st_size) / static_cast<int64_t>(record_size);
}

bool BinaryFile::Read(std::span<std::uint8_t> into) {
  if (fd_ < 0) {
    SetIoResult(io_code::kFileNotOpen);
    return false;
  }
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t n = ::read(fd_, into.data() + done, into.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetIoResult(OsErrorFromErrno(errno, path_));
      return false;
    }
    if (n == 0) {
      SetIoResult(io_code::kReadBeyondEnd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool BinaryFile::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) {
    SetIoResult(io_code::kFileNotOpen);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetIoResult(WriteFailureCode(errno, path_));
      return false;
    }
    if (n == 0) {
      SetIoResult(io_code::kDiskFull);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool BinaryFile::Sync() {
  if (fd_ < 0) {
    SetIoResult(io_code::kFileNotOpen);
    return false;
  }
  if (::fsync(fd_) != 0) {
    SetIoResult(WriteFailureCode(errno, path_));
    return false;
  }
  return true;
}

void BinaryFile::Close() {
  if (fd_ < 0) {
    SetIoResult(io_code::kFileNotOpen);
    return;
  }
  const int result = ::close(fd_);
  fd_ = -1;
  if (result != 0 && errno != EINTR) {
    SetIoResult(WriteFailureCode(errno, path_));
  }
}

}  // namespace quorvane::platform
