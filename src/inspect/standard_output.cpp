#include "inspect/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quorvane::inspect {

bool StandardOutput::Write(std::string_view text) {
  while (state_ == State::kOpen && !text.empty()) {
    const ssize_t written = ::write(descriptor_, text.data(), text.size());
    if (written >= 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EPIPE) {
      state_ = State::kReaderGone;
    } else if (errno != EINTR) {
      state_ = State::kFailed;
      error_ = errno;
    }
  }
  return state_ == State::kOpen;
}

void IgnoreBrokenPipeSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace quorvane::inspect
