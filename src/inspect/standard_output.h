#pragma once

#include <string>
#include <string_view>

#include "platform/console/output_descriptor.h"

namespace quorvane::inspect {

// Standard output as the inspection writes it. A reader that goes away early, as `head` does,
// only ends the output: the failed write (a broken pipe, with SIGPIPE ignored) is no error,
// and nothing more is written. Any other failure is kept for the caller to report, and ends the
// output too.
class StandardOutput {
 public:
  enum class State { kOpen, kReaderGone, kFailed };

  explicit StandardOutput(platform::OutputDescriptor& out) : out_(out) {}

  // Writes all of `text`; false once the output has ended, whether now or before.
  bool Write(std::string_view text);

  State state() const { return state_; }
  // The system's words for the failure, when the state is kFailed.
  std::string error() const { return out_.FailureText(); }

 private:
  platform::OutputDescriptor& out_;
  State state_ = State::kOpen;
};

}  // namespace quorvane::inspect
