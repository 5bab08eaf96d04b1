#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace quorvane::ui::win32 {

// Watches the windows of the program's thread as they are activated, the system's dialogs
// (the open dialog, message boxes) among them: centres a message box that PresentBox shows,
// gives it the button captions it asks for, and reports each activation to the observer.
// With QUORVANE_REPORT_ACTIVATIONS set to 1 in the environment, each activated window's title
// is also written to standard error as a line "activated: TITLE", once the window has taken
// the activation and its thread has handled the messages queued before: tests that drive the
// program with real keys wait for that line.
void InstallWindowHooks();
void RemoveWindowHooks();

// The next box activated on this thread is centred on the monitor and, when `ok_caption` is
// not empty, its OK button is captioned so.
void PrepareNextBox(std::wstring ok_caption);

// Puts a top-level window in the middle of the work area of the monitor it is on.
void CentreOnMonitor(HWND window);

// Called with each window that has taken the activation, for tests; empty for none.
using ActivationObserver = std::function<void(HWND window)>;
void SetActivationObserver(ActivationObserver observer);

}  // namespace quorvane::ui::win32
