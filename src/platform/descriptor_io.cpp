/*
 * Closes descriptors exactly once and moves whole buffers through read and write calls that may
 * each transfer only a part.
 */
#include "platform/descriptor_io.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quorvane::platform {

OwnedDescriptor::~OwnedDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

void OwnedDescriptor::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

int OwnedDescriptor::Close() {
  const int fd = fd_;
  // Cleared before the close, so that the destructor cannot close the same number again, whatever
  // the result.
  fd_ = -1;
  if (::close(fd) == 0 || errno == EINTR) return 0;
  return errno;
}

Transfer ReadFully(int fd, std::span<std::uint8_t> into) {
  Transfer transfer;
  while (transfer.done < into.size()) {
    const auto n = ::read(fd, into.data() + transfer.done, into.size() - transfer.done);
    if (n < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    // End of file: `error` stays 0, and the caller sees it by `done` being below the size.
    if (n == 0) break;
    transfer.done += static_cast<std::size_t>(n);
  }
  return transfer;
}

Transfer WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  Transfer transfer;
  while (transfer.done < bytes.size()) {
    const auto n = ::write(fd, bytes.data() + transfer.done, bytes.size() - transfer.done);
    if (n < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    if (n == 0) {
      // A write of zero bytes sets no errno, and repeating it could loop forever.
      transfer.error = ENOSPC;
      break;
    }
    transfer.done += static_cast<std::size_t>(n);
  }
  return transfer;
}

}  // namespace quorvane::platform
