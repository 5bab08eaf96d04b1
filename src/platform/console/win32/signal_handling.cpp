#include "platform/console/signal_handling.h"

#include <windows.h>

#include <atomic>

namespace quorvane::platform {
namespace {

// The system calls the handler on a thread of its own.
std::atomic<StopRequest> stop_request{StopRequest::kNone};
static_assert(std::atomic<StopRequest>::is_always_lock_free);

BOOL WINAPI NoteConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  stop_request = StopRequest::kInterrupt;
  return TRUE;
}

}  // namespace

void NoteStopRequests() {
  // A process started with Ctrl+C ignored (a new process group) takes it again, as a POSIX
  // program that installs its handler over an ignored SIGINT does.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(NoteConsoleControl, TRUE);
}

StopRequest PendingStopRequest() {
  return stop_request;
}

void IgnoreBrokenPipeSignal() {}

}  // namespace quorvane::platform
