#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane::platform {

// The read and write loops of every file the program opens: a call the kernel breaks off
// (EINTR) is made again, and a short transfer goes on where it stopped.

// Closes its descriptor when an error leaves the function early, or its owner goes.
class OwnedDescriptor {
 public:
  OwnedDescriptor() = default;
  explicit OwnedDescriptor(int fd) : fd_(fd) {}
  ~OwnedDescriptor();
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Takes `fd`, closing the descriptor held before, if any.
  void Reset(int fd);
  // Closes now; returns errno of a failed close (one broken off by a signal counts as done),
  // else 0.
  int Close();

 private:
  int fd_ = -1;
};

// What a transfer did: the bytes moved, and errno of the call that failed (0 when none did).
struct Transfer {
  std::size_t done = 0;
  int error = 0;
};

// Reads until `into` is full or the file ends; `done` below the size means the file ended.
Transfer ReadFully(int fd, std::span<std::uint8_t> into);

// Writes every byte. A write that stores nothing sets `error` to ENOSPC: the disk is full.
Transfer WriteFully(int fd, std::span<const std::uint8_t> bytes);

// Reads the rest of the file into `bytes` (a std::string or a byte vector, whose memory serves
// one file after another), `size_hint` bytes of it in the first call, and stops once more
// than `limit` bytes are in: a caller can tell a file that went past `limit` from one that
// ends there. `bytes` holds what was read, also when `error` is set.
template <typename Bytes>
Transfer ReadToEnd(int fd, std::size_t size_hint, std::size_t limit, Bytes& bytes) {
  // One byte more than expected, so that the read that finds the end needs no second buffer.
  bytes.resize(std::min(size_hint, limit) + 1);
  Transfer transfer;
  for (;;) {
    if (transfer.done == bytes.size()) {
      if (transfer.done > limit) break;
      bytes.resize(std::min(2 * transfer.done, limit + 1));
    }
    const std::size_t room = bytes.size() - transfer.done;
    const Transfer part = ReadFully(
        fd, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()) + transfer.done, room));
    transfer.done += part.done;
    transfer.error = part.error;
    if (part.error != 0 || part.done < room) break;
  }
  bytes.resize(transfer.done);
  return transfer;
}

}  // namespace quorvane::platform
