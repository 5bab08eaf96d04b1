#pragma once

namespace quorvane::platform {

// Runs `handler` when the signal arrives. System calls it breaks off are restarted
// (SA_RESTART), so that a signal that only asks for a note, such as a terminal resize, never
// cuts a write or a read short.
void HandleSignal(int signal_number, void (*handler)(int));

// Makes writes to a closed pipe fail with EPIPE instead of ending the process, so that the
// files a run writes are never cut short by its reader. Called once at program start.
void IgnoreBrokenPipeSignal();

}  // namespace quorvane::platform
