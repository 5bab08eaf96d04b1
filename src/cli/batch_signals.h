#pragma once

namespace quorvane::cli {

// Installs the batch's signal handling: SIGINT and SIGTERM only note that the run is to
// stop (a wait for the ZOKA folder looks at the note between tries), SIGWINCH notes that the
// terminal changed its size, and SIGPIPE is ignored so that a closed output pipe shows up as
// a failed write instead of ending the process in the middle of a batch. Every handler
// restarts the calls it breaks off, so no signal cuts a report short.
void InstallBatchSignalHandlers();

// The signal that asked the run to stop, or 0.
int StopSignal();

// True once after each change of the terminal's size.
bool TakeTerminalResized();

// The exit status for a run stopped by `signal_number`: 128 + the signal's number.
inline int ExitStatusForSignal(int signal_number) {
  return 128 + signal_number;
}

}  // namespace quorvane::cli
