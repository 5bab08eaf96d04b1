/*
 * Writes text to a descriptor in a loop that carries on after partial writes and interrupts, and
 * polls when the descriptor would block. The first error that ends the loop goes back to Write,
 * which turns EPIPE into a lasting stop and keeps the first of the other errors.
 */
#include "platform/console/output_descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <utility>

#include "platform/os_error.h"

namespace quorvane::platform {
namespace {

// Waits until a non-blocking descriptor can take more bytes; false when it cannot say.
bool WaitUntilWritable(int descriptor) {
  pollfd ready{descriptor, POLLOUT, 0};
  for (;;) {
    // There is no time limit. An error or hang-up on the descriptor also ends the wait, and the
    // next write then shows what is wrong.
    if (::poll(&ready, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

// Writes every byte; returns errno of the call that failed, or 0.
int WriteAll(int descriptor, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const auto n = ::write(descriptor, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    // Taken as a full device, since trying again could loop forever.
    if (n == 0) return ENOSPC;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    // The errno returned here is the one poll set.
    if (!WaitUntilWritable(descriptor)) return errno;
  }
  return 0;
}

int StreamDescriptor(StandardStream stream) {
  return stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
}

}  // namespace

OutputDescriptor::OutputDescriptor(StandardStream stream)
    : stream_(stream),
      target_(StreamDescriptor(stream)),
      terminal_(::isatty(StreamDescriptor(stream)) == 1) {}

// target_ is read from own_file_ after the move, which works because own_file_ is declared before
// it.
OutputDescriptor::OutputDescriptor(OwnedDescriptor file)
    : own_file_(std::move(file)),
      target_(own_file_.Get()),
      terminal_(::isatty(static_cast<int>(target_)) == 1) {}

void OutputDescriptor::Write(std::string_view text) {
  if (reader_gone_ || text.empty()) return;
  const int failure = WriteAll(static_cast<int>(target_), text);
  if (failure == EPIPE) {
    reader_gone_ = true;
  } else if (failure != 0 && failure_ == 0) {
    failure_ = failure;
  }
}

int OutputDescriptor::descriptor() const {
  if (!stream_) return -1;
  return StreamDescriptor(*stream_);
}

}  // namespace quorvane::platform
