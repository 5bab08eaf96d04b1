/*
 * Turns the signals noted by the platform layer into answers a batch can poll while it works:
 * stop, resized, exit status.
 */
#include "cli/batch_signals.h"

#include "platform/console/console.h"
#include "platform/console/signal_handling.h"

namespace quorvane::cli {
namespace {

constexpr int kExitInterrupted = 128 + 2;  // SIGINT
constexpr int kExitTerminated = 128 + 15;  // SIGTERM

}  // namespace

void InstallBatchSignalHandlers() {
  platform::NoteStopRequests();
  platform::NoteConsoleResizes();
  platform::IgnoreBrokenPipeSignal();
}

bool StopRequested() {
  return platform::PendingStopRequest() != platform::StopRequest::kNone;
}

int StoppedExitStatus() {
  // Anything but a termination counts as an interrupt, kNone included, so 130 comes back even
  // without a stop; ask StopRequested() first.
  return platform::PendingStopRequest() == platform::StopRequest::kTermination ? kExitTerminated
                                                                               : kExitInterrupted;
}

bool TakeTerminalResized() {
  return platform::TakeConsoleResized();
}

}  // namespace quorvane::cli
