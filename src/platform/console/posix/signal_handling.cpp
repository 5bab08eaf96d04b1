/*
 * Installs the process's signal handlers and keeps the stop request in one flag, which the handler
 * writes and the program polls.
 */
#include "platform/console/signal_handling.h"

#include <signal.h>

#include "platform/console/posix/signal_action.h"

namespace quorvane::platform {
namespace {

// Of this type so that the handler can store it in one uninterrupted step.
volatile sig_atomic_t stop_request = static_cast<sig_atomic_t>(StopRequest::kNone);

// A later request replaces an earlier one.
extern "C" void NoteStopSignal(int signal_number) {
  const StopRequest request =
      signal_number == SIGINT ? StopRequest::kInterrupt : StopRequest::kTermination;
  stop_request = static_cast<sig_atomic_t>(request);
}

}  // namespace

void HandleSignal(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal_number, &action, nullptr);
}

void NoteStopRequests() {
  HandleSignal(SIGINT, NoteStopSignal);
  HandleSignal(SIGTERM, NoteStopSignal);
}

StopRequest PendingStopRequest() {
  // Reading does not clear the request, so later calls see it too.
  return static_cast<StopRequest>(stop_request);
}

void IgnoreBrokenPipeSignal() {
  HandleSignal(SIGPIPE, SIG_IGN);
}

}  // namespace quorvane::platform
