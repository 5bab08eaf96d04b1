/*
 * Answers questions about the terminal and turns SIGWINCH into a flag that the signal handler sets
 * and TakeConsoleResized clears.
 */
#include "platform/console/console.h"

#include <signal.h>
#include <sys/ioctl.h>

#include "platform/console/posix/signal_action.h"

namespace quorvane::platform {
namespace {

volatile sig_atomic_t console_resized = 0;

extern "C" void NoteConsoleResized(int) {
  console_resized = 1;
}

}  // namespace

std::size_t ConsoleWidth(const OutputDescriptor& output) {
  struct winsize size {};
  // A terminal that reports 0 columns does not know its width.
  if (::ioctl(output.descriptor(), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

bool IsOnlyProcessOnConsole() {
  return false;
}

void WaitForKeyPress() {}

bool AcceptsControlSequences(const OutputDescriptor& /*output*/) {
  return true;
}

void NoteConsoleResizes() {
  HandleSignal(SIGWINCH, NoteConsoleResized);
}

bool TakeConsoleResized() {
  if (console_resized == 0) return false;
  // Several resizes before this call count as one.
  console_resized = 0;
  return true;
}

}  // namespace quorvane::platform
