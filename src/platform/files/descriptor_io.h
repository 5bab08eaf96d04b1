#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane::platform {

// The read and write loops of every file the program opens: a call the system breaks off is
// made again, and a short transfer goes on where it stopped.
//
// Errors are the system's own numbers: errno on POSIX systems, GetLastError() on Windows.
// platform/os_error.h turns them into the program's codes and texts.

// An open file of the operating system (a descriptor on POSIX systems, a HANDLE on Windows),
// closed when an error leaves the function early, or its owner goes.
class OwnedDescriptor {
 public:
  // Wide enough for either kind; only the platform layer makes and reads it.
  using Native = std::intptr_t;
  // No file: -1 is both an invalid descriptor and INVALID_HANDLE_VALUE.
  static constexpr Native kNone = -1;

  OwnedDescriptor() = default;
  explicit OwnedDescriptor(Native file) : file_(file) {}
  ~OwnedDescriptor();
  OwnedDescriptor(OwnedDescriptor&& other) noexcept : file_(other.Release()) {}
  OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

  Native Get() const { return file_; }
  bool IsOpen() const { return file_ != kNone; }
  // Takes `file`, closing the one held before, if any.
  void Reset(Native file);
  // Gives the file up without closing it.
  Native Release() {
    const Native file = file_;
    file_ = kNone;
    return file;
  }
  // Closes now; returns the system's error of a failed close (one broken off by a signal
  // counts as done), else 0.
  int Close();

 private:
  Native file_ = kNone;
};

// A file just opened, or the Windows error number of its failure.
struct OpenedFile {
  OwnedDescriptor file;  // open unless `error` is set
  int32_t error = 0;     // the Windows error number of the failure
};

// What a transfer did: the bytes moved, and the system's error of the call that failed (0 when
// none did).
struct Transfer {
  std::size_t done = 0;
  int error = 0;
};

// Reads until `into` is full or the file ends; `done` below the size means the file ended.
Transfer ReadFully(const OwnedDescriptor& file, std::span<std::uint8_t> into);

// Writes every byte. A write that stores nothing sets `error` to the system's "disk full".
Transfer WriteFully(const OwnedDescriptor& file, std::span<const std::uint8_t> bytes);

// The size of an open file, or the system's error when it cannot say.
struct FileSize {
  std::uint64_t bytes = 0;
  int error = 0;
};
FileSize SizeOfFile(const OwnedDescriptor& file);

// Reads the rest of the file into `bytes` (a std::string or a byte vector, whose memory serves
// one file after another), `size_hint` bytes of it in the first call, and stops once more
// than `limit` bytes are in: a caller can tell a file that went past `limit` from one that
// ends there. `bytes` holds what was read, also when `error` is set.
template <typename Bytes>
Transfer ReadToEnd(const OwnedDescriptor& file, std::size_t size_hint, std::size_t limit,
                   Bytes& bytes) {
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
        file, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()) + transfer.done, room));
    transfer.done += part.done;
    transfer.error = part.error;
    if (part.error != 0 || part.done < room) break;
  }
  bytes.resize(transfer.done);
  return transfer;
}

}  // namespace quorvane::platform
