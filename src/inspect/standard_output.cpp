#include "inspect/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>

#include "platform/descriptor_io.h"

namespace quorvane::inspect {

bool StandardOutput::Write(std::string_view text) {
  if (state_ != State::kOpen || text.empty()) return state_ == State::kOpen;
  const platform::Transfer written = platform::WriteFully(
      descriptor_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (written.error == EPIPE) {
    state_ = State::kReaderGone;
  } else if (written.error != 0) {
    state_ = State::kFailed;
    error_ = written.error;
  }
  return state_ == State::kOpen;
}

}  // namespace quorvane::inspect
