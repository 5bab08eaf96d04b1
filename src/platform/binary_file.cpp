#include "platform/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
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
    io_.Set(OsErrorFromErrno(errno, path));
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    io_.Set(io_code::kAccessDenied);
  }
}

void BinaryFile::Create(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
  const OpenedFile file = CreateRegularFile(path);
  fd_ = file.fd;
  if (fd_ < 0) io_.Set(file.error);
}

int64_t BinaryFile::SizeInRecords(std::size_t record_size) {
  if (fd_ < 0) {
    io_.Set(io_code::kFileNotOpen);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    io_.Set(OsErrorFromErrno(errno, path_));
    return -1;
  }
  return static_cast<int64_t>(info.st_size) / static_cast<int64_t>(record_size);
}

bool BinaryFile::Read(std::span<std::uint8_t> into) {
  if (fd_ < 0) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  const Transfer read = ReadFully(fd_, into);
  if (read.error != 0) {
    io_.Set(OsErrorFromErrno(read.error, path_));
    return false;
  }
  if (read.done < into.size()) {
    io_.Set(io_code::kReadBeyondEnd);
    return false;
  }
  return true;
}

bool BinaryFile::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  const Transfer written = WriteFully(fd_, bytes);
  if (written.error != 0) {
    io_.Set(WriteFailureCode(written.error, path_));
    return false;
  }
  return true;
}

bool BinaryFile::Sync() {
  if (fd_ < 0) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  if (::fsync(fd_) != 0) {
    io_.Set(WriteFailureCode(errno, path_));
    return false;
  }
  return true;
}

void BinaryFile::Close() {
  if (fd_ < 0) {
    io_.Set(io_code::kFileNotOpen);
    return;
  }
  const int result = ::close(fd_);
  fd_ = -1;
  if (result != 0 && errno != EINTR) {
    io_.Set(WriteFailureCode(errno, path_));
  }
}

}  // namespace quorvane::platform
