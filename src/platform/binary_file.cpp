/*
 * Keeps one file open through an owned descriptor that the open calls set and the other methods
 * use until it is closed. System errors are turned into codes in io_, with path_ kept from the
 * open call so that later failures can be mapped against it.
 */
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

void BinaryFile::OpenForReading(const std::string& path) {
  if (fd_.IsOpen()) Close();
  path_ = path;
  // Not blocking, so that a named pipe chosen by mistake cannot stall the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    io_.Set(OsErrorFromErrno(errno, path));
    return;
  }
  fd_.Reset(fd);
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    // Opening a directory read-only succeeds on POSIX systems, so it is caught here; the result of
    // closing it is dropped and only the access error is stored.
    static_cast<void>(fd_.Close());
    io_.Set(io_code::kAccessDenied);
  }
}

void BinaryFile::Create(const std::string& path) {
  if (fd_.IsOpen()) Close();
  path_ = path;
  const OpenedFile file = CreateRegularFile(path);
  fd_.Reset(file.fd);
  if (file.fd < 0) io_.Set(file.error);
}

int64_t BinaryFile::SizeInRecords(std::size_t record_size) {
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd_.Get(), &info) != 0) {
    io_.Set(OsErrorFromErrno(errno, path_));
    return -1;
  }
  // Counts whole records only: 100 bytes in records of 32 give 3. The record size must not be 0.
  return static_cast<int64_t>(info.st_size) / static_cast<int64_t>(record_size);
}

bool BinaryFile::Read(std::span<std::uint8_t> into) {
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  const Transfer read = ReadFully(fd_.Get(), into);
  if (read.error != 0) {
    io_.Set(OsErrorFromErrno(read.error, path_));
    return false;
  }
  // The file ended early, for example after 10 of 16 bytes, which counts as a failure although no
  // call reported an error.
  if (read.done < into.size()) {
    io_.Set(io_code::kReadBeyondEnd);
    return false;
  }
  return true;
}

bool BinaryFile::Write(std::span<const std::uint8_t> bytes) {
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  const Transfer written = WriteFully(fd_.Get(), bytes);
  if (written.error != 0) {
    io_.Set(WriteFailureCode(written.error, path_));
    return false;
  }
  return true;
}

void BinaryFile::Close() {
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return;
  }
  // Some file systems report a delayed write error only on closing, so it is mapped like a failed
  // write.
  if (const int error = fd_.Close(); error != 0) io_.Set(WriteFailureCode(error, path_));
}

}  // namespace quorvane::platform
