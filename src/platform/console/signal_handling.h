#pragma once

namespace quorvane::platform {

// What asked the program to stop.
enum class StopRequest {
  kNone,
  // The user's interrupt: Ctrl+C (SIGINT), and on Windows Ctrl+Break as well.
  kInterrupt,
  // A request to end from outside (SIGTERM); Windows has none that a program can delay.
  kTermination,
};

// From now on an interrupt or a termination request does not end the process: it is only
// noted, for the program to stop at a point of its choosing. System calls it breaks off are
// restarted (SA_RESTART), so that no request cuts a write or a read short. Called once at
// program start.
void NoteStopRequests();

// The last request noted since NoteStopRequests, or kNone.
StopRequest PendingStopRequest();

// Makes writes to a closed pipe fail with EPIPE instead of ending the process, so that the
// files a run writes are never cut short by its reader. Called once at program start; Windows
// reports a closed pipe as a failed write anyway.
void IgnoreBrokenPipeSignal();

}  // namespace quorvane::platform
