/*
 * Passes text on until a write fails, then keeps that outcome and drops later text.
 */
#include "inspect/standard_output.h"

namespace quorvane::inspect {

bool StandardOutput::Write(std::string_view text) {
  if (state_ != State::kOpen || text.empty()) return state_ == State::kOpen;
  out_.Write(text);
  // Asked first, so a vanished reader does not count as a failure.
  if (out_.ReaderGone()) {
    state_ = State::kReaderGone;
  } else if (out_.FailureCode() != 0) {
    state_ = State::kFailed;
  }
  return state_ == State::kOpen;
}

}  // namespace quorvane::inspect
