#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace quorvane::ui::win32 {

enum class BoxKind {
  kMessage,         // ShowMessage: no icon, OK
  kError,           // an error that ended a command: the error icon, OK
  kCreateOrCancel,  // the question whether to make the ZOKA folders: Create, Cancel
};

// A message box: the application title as caption, the text word-wrapped, centred on the
// monitor. OK takes both Enter and Esc; the question takes Enter for Create, Esc for Cancel.
struct BoxRequest {
  BoxKind kind = BoxKind::kMessage;
  std::wstring caption;
  std::wstring text;
};

// The MessageBoxW style of a kind of box.
UINT BoxStyle(BoxKind kind);

// Shows a box modally over `owner` and returns the button pressed (IDOK, IDCANCEL).
int PresentBox(HWND owner, const BoxRequest& request);

// What PresentBox does instead of showing the box, for tests; an empty one restores the box.
using BoxPresenter = std::function<int(HWND owner, const BoxRequest& request)>;
void SetBoxPresenter(BoxPresenter presenter);

}  // namespace quorvane::ui::win32
