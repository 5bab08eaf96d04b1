/*
 * Closes descriptors and moves whole buffers through them. ReadFully and WriteFully repeat the
 * system call until the span is used up or something stops them, and report the bytes moved along
 * with any error.
 */
#include "platform/files/descriptor_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::platform {
namespace {

int Descriptor(const OwnedDescriptor& file) {
  return static_cast<int>(file.Get());
}

}  // namespace

OwnedDescriptor::~OwnedDescriptor() {
  if (IsOpen()) ::close(Descriptor(*this));
}

void OwnedDescriptor::Reset(Native file) {
  if (IsOpen()) ::close(Descriptor(*this));
  file_ = file;
}

int OwnedDescriptor::Close() {
  const int fd = Descriptor(*this);
  // Forgotten before the close, so the destructor cannot close the same number again, which might
  // by then belong to another file.
  file_ = kNone;
  // An interrupted close counts as done; on Linux the descriptor is released even then.
  if (::close(fd) == 0 || errno == EINTR) return 0;
  return errno;
}

Transfer ReadFully(const OwnedDescriptor& file, std::span<std::uint8_t> into) {
  const int fd = Descriptor(file);
  Transfer transfer;
  while (transfer.done < into.size()) {
    const auto n = ::read(fd, into.data() + transfer.done, into.size() - transfer.done);
    if (n < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    // End of file is no error: 10 bytes asked of a file with 7 left give done 7 and error 0.
    if (n == 0) break;
    transfer.done += static_cast<std::size_t>(n);
  }
  return transfer;
}

Transfer WriteFully(const OwnedDescriptor& file, std::span<const std::uint8_t> bytes) {
  const int fd = Descriptor(file);
  Transfer transfer;
  while (transfer.done < bytes.size()) {
    const auto n = ::write(fd, bytes.data() + transfer.done, bytes.size() - transfer.done);
    if (n < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    // A write that takes nothing could repeat for ever, so it ends the loop as a full disk.
    if (n == 0) {
      transfer.error = ENOSPC;
      break;
    }
    transfer.done += static_cast<std::size_t>(n);
  }
  return transfer;
}

FileSize SizeOfFile(const OwnedDescriptor& file) {
  struct stat info {};
  if (::fstat(Descriptor(file), &info) != 0) return {0, errno};
  return {info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0, 0};
}

}  // namespace quorvane::platform
