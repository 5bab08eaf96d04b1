#include "cli/batch_signals.h"

#include <csignal>

#include "platform/signal_handling.h"

namespace quorvane::cli {
namespace {

volatile std::sig_atomic_t stop_signal = 0;
volatile std::sig_atomic_t terminal_resized = 0;

extern "C" void NoteStopSignal(int signal_number) {
  stop_signal = signal_number;
}

extern "C" void NoteTerminalResized(int) {
  terminal_resized = 1;
}

}  // namespace

void InstallBatchSignalHandlers() {
  platform::HandleSignal(SIGINT, NoteStopSignal);
  platform::HandleSignal(SIGTERM, NoteStopSignal);
  platform::HandleSignal(SIGWINCH, NoteTerminalResized);
  platform::IgnoreBrokenPipeSignal();
}

int StopSignal() {
  return stop_signal;
}

bool TakeTerminalResized() {
  if (terminal_resized == 0) return false;
  terminal_resized = 0;
  return true;
}

}  // namespace quorvane::cli
