/*
 * Sets signal dispositions through sigaction, so a handler stays installed after it has run;
 * SIGPIPE is ignored through the same helper.
 */
#include "platform/signal_handling.h"

#include <signal.h>

namespace quorvane::platform {

void HandleSignal(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal_number, &action, nullptr);
}

void IgnoreBrokenPipeSignal() {
  HandleSignal(SIGPIPE, SIG_IGN);
}

}  // namespace quorvane::platform
