#pragma once

#include <string_view>

namespace quorvane::inspect {

// Standard output as the inspection writes it. A reader that goes away early, as `head` does,
// only ends the output: the failed write (EPIPE, with SIGPIPE ignored) is no error, and
// nothing more is written. Any other failure is kept for the caller to report.
class StandardOutput {
 public:
  enum class State { kOpen, kReaderGone, kFailed };

  explicit StandardOutput(int descriptor) : descriptor_(descriptor) {}

  // Writes all of `text`; false once the output has ended, whether now or before.
  bool Write(std::string_view text);

  State state() const { return state_; }
  // The errno of the failure, when the state is kFailed.
  int error() const { return error_; }

 private:
  int descriptor_;
  State state_ = State::kOpen;
  int error_ = 0;
};

}  // namespace quorvane::inspect
