#pragma once

namespace quorvane::cli {

// Installs the batch's signal handling: an interrupt (Ctrl+C; on Windows Ctrl+Break too) and
// SIGTERM only note that the run is to stop (a wait for the ZOKA folder looks at the note
// between tries), a change of the terminal's size is noted, and a closed output pipe shows up
// as a failed write instead of ending the process in the middle of a batch. No handler cuts a
// report short.
void InstallBatchSignalHandlers();

// Whether the run was asked to stop.
bool StopRequested();

// The exit status of a run that was asked to stop: 130 after an interrupt, 143 after
// SIGTERM, as shells report those signals (128 + the signal's number).
int StoppedExitStatus();

// True once after each change of the terminal's size.
bool TakeTerminalResized();

}  // namespace quorvane::cli
