#include "picture/picture_file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "platform/errors.h"
#include "platform/fixed_folders.h"
#include "platform/os_error.h"
#include "platform/regular_file.h"

namespace quorvane::picture {
namespace {

// No picture the program exports comes near this; a larger file is refused before it is read
// whole into memory.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 28;

std::string FileErrorText(const char* what, const std::string& path, int32_t os_error) {
  return std::string(what) + " \"" + platform::DisplayPath(path) + "\". " +
         platform::OsErrorText(os_error);
}

[[noreturn]] void RaiseCannotOpen(const std::string& path, int error_number) {
  throw EFOpenError(
      FileErrorText("Cannot open file", path, platform::OsErrorFromErrno(error_number, path)));
}

[[noreturn]] void RaiseCannotCreate(const std::string& path, int error_number) {
  throw EFOpenError(
      FileErrorText("Cannot create file", path, platform::OsErrorFromErrno(error_number, path)));
}

// Closes the descriptor when an error leaves the function early.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; returns false, with errno set, when the close itself fails.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

void ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  // The picture's folder may be shared: a link or a pipe at its name is refused.
  const platform::OpenedFile opened = platform::OpenRegularFileForReading(path);
  if (opened.fd < 0) throw EFOpenError(FileErrorText("Cannot open file", path, opened.error));
  FileDescriptor file(opened.fd);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) RaiseCannotOpen(path, errno);
  const auto stated = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  if (stated > kMaxFileSize) throw EInvalidGraphic();
  // One byte more than stated, so that the read that finds the end needs no second buffer.
  bytes.resize(static_cast<std::size_t>(stated) + 1);
  std::size_t size = 0;
  for (;;) {
    if (size == bytes.size()) {
      if (size > kMaxFileSize) throw EInvalidGraphic();
      bytes.resize(std::min(2 * size, kMaxFileSize + 1));
    }
    const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseCannotOpen(path, errno);
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (size > kMaxFileSize) throw EInvalidGraphic();
  bytes.resize(size);
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const platform::OpenedFile opened = platform::CreateRegularFile(path);
  if (opened.fd < 0) throw EFOpenError(FileErrorText("Cannot create file", path, opened.error));
  FileDescriptor file(opened.fd);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      RaiseCannotCreate(path, errno);
    }
    written += static_cast<std::size_t>(put);
  }
  if (!file.Close()) RaiseCannotCreate(path, errno);
}

}  // namespace quorvane::picture
