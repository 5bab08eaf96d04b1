#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace quorvane::ui::win32 {

// OpenDialog: the system's open dialog, explorer style and resizable, with the one filter
// "All Files (*.*)", the read-only box hidden and no check that a typed name exists (a typed
// name of a missing file reaches the conversion, which reports it). It starts in `folder`
// (a native path; empty: wherever the system starts). The chosen file's native path, or
// nothing when the user cancelled.
std::optional<std::string> RunOpenDialog(HWND owner, const std::string& folder);

// The options the dialog is shown with, for tests.
DWORD OpenDialogFlags();
// The filter as the dialog takes it: pairs of texts, each ended by a zero character.
const wchar_t* OpenDialogFilter();

}  // namespace quorvane::ui::win32
