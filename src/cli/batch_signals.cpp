#include "cli/batch_signals.h"

#include <signal.h>

#include <csignal>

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

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallBatchSignalHandlers() {
  Handle(SIGINT, NoteStopSignal);
  Handle(SIGTERM, NoteStopSignal);
  Handle(SIGWINCH, NoteTerminalResized);
  Handle(SIGPIPE, SIG_IGN);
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
