#pragma once

namespace quorvane::platform {

// Runs `handler` when the signal arrives. System calls it breaks off are restarted
// (SA_RESTART), so that a signal that only asks for a note, such as a terminal resize, never
// cuts a write or a read short.
void HandleSignal(int signal_number, void (*handler)(int));

}  // namespace quorvane::platform
