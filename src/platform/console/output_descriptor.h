#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/descriptor_io.h"

namespace quorvane::platform {

enum class StandardStream { kOutput, kError };

// A stream that a program reports on, written straight to the system, with no translation of
// line ends (a "\n" stays one byte on Windows too). A write the system breaks off is made
// again, and one that would block a non-blocking descriptor waits until the descriptor takes
// more, so a signal or a slow reader never costs a line. A reader that has gone (a broken
// pipe, with SIGPIPE ignored) ends the output quietly. Any other failure is kept for the
// caller to report, and later writes are still tried: one lost line never silences the lines
// after it.
class OutputDescriptor {
 public:
  // The program's standard output or standard error.
  explicit OutputDescriptor(StandardStream stream);
  // A file or pipe of its own, which it closes when it goes.
  explicit OutputDescriptor(OwnedDescriptor file);
  OutputDescriptor(const OutputDescriptor&) = delete;
  OutputDescriptor& operator=(const OutputDescriptor&) = delete;

  // Writes all of `text`, unless the reader has gone.
  void Write(std::string_view text);

  // Whether a write found that nobody reads any more.
  bool ReaderGone() const { return reader_gone_; }
  // The Windows error number of the first write that failed otherwise, or 0.
  int32_t FailureCode() const;
  // The system's own words for that failure ("No space left on device"); empty when none.
  std::string FailureText() const;
  // Whether the stream is a terminal, as it was when the program started.
  bool IsTerminal() const { return terminal_; }
  // The C library's number of the standard stream (1 or 2), which the console services take;
  // -1 for a file of its own.
  int descriptor() const;

 private:
  std::optional<StandardStream> stream_;
  OwnedDescriptor own_file_;
  OwnedDescriptor::Native target_;
  bool terminal_;
  bool reader_gone_ = false;
  int failure_ = 0;  // the system's error number
};

}  // namespace quorvane::platform
