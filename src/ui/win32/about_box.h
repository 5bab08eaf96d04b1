#pragma once

#include <windows.h>

#include <functional>

namespace quorvane::ui::win32 {

// AboutBox: the program's name and notices in a fixed dialog (the resource IDD_ABOUTBOX),
// centred on the monitor, OK the default button with the focus. Shown modally over `owner`
// until OK, Enter, Esc or the close box ends it; each time it shows the same content.
void ShowAboutBox(HWND owner);

// Called with the dialog once it is laid out and shown, before it takes input: tests look at
// it and end it (EndDialog). Empty for none.
using AboutBoxObserver = std::function<void(HWND dialog)>;
void SetAboutBoxObserver(AboutBoxObserver observer);

// The control identifier of an About box item by its name (Panel1, ProgramIcon, ...); 0 for
// a name the box does not have.
int AboutItemId(const char* name);

}  // namespace quorvane::ui::win32
