#pragma once

#include <cstddef>

#include "platform/console/output_descriptor.h"

namespace quorvane::platform {

// The width in columns of the console (terminal) that `output` writes to, or 80 when it
// cannot tell.
std::size_t ConsoleWidth(const OutputDescriptor& output);

// Whether the console that `output` writes to acts on control sequences ("\r\033[K" clears
// the line). Terminals do; a Windows console is asked to (virtual terminal processing), which
// consoles before Windows 10 refuse.
bool AcceptsControlSequences(const OutputDescriptor& output);

// From now on changes of the console's size are noted (SIGWINCH). Called once at program
// start, together with NoteStopRequests.
void NoteConsoleResizes();

// True once after each change of the console's width: on POSIX systems of the terminal's,
// on Windows of the console of the standard error stream, where progress is shown.
bool TakeConsoleResized();

// Whether this program is the only one on its console: a console program started from
// Windows' Explorer gets a console of its own, which closes when the program ends, whereas one
// started from a command prompt shares the prompt's. Never on POSIX systems, where a program
// started without a terminal has none.
bool IsOnlyProcessOnConsole();

// Waits until a key is pressed on the console, so that what the program wrote stays readable
// before its console closes. Does nothing where there is no console to read.
void WaitForKeyPress();

}  // namespace quorvane::platform
