#pragma once

#include <string_view>

namespace quorvane::platform {

// A standard stream that a program reports on, written straight to its descriptor. A write
// the kernel breaks off (EINTR) is made again, and one that would block a non-blocking
// descriptor (EAGAIN) waits until the descriptor takes more, so a signal or a slow reader
// never costs a line. A reader that has gone (EPIPE, with SIGPIPE ignored) ends the output
// quietly. Any other failure is kept for the caller to report, and later writes are still
// tried: one lost line never silences the lines after it.
class OutputDescriptor {
 public:
  explicit OutputDescriptor(int descriptor);

  // Writes all of `text`, unless the reader has gone.
  void Write(std::string_view text);

  // Whether a write found that nobody reads any more.
  bool ReaderGone() const { return reader_gone_; }
  // The errno of the first write that failed otherwise, or 0.
  int Failure() const { return failure_; }
  // Whether the descriptor is a terminal, as it was when the program started.
  bool IsTerminal() const { return terminal_; }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
  bool terminal_;
  bool reader_gone_ = false;
  int failure_ = 0;
};

}  // namespace quorvane::platform
