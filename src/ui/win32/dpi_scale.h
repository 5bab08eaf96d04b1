#pragma once

#include <windows.h>

#include "ui/common/window_layout.h"

namespace quorvane::ui::win32 {

// The window's sizes are kept at 96 dots per inch and scaled for the monitor the window is
// on: when it is made, and again when it moves to a monitor of another scale (WM_DPICHANGED).
inline constexpr UINT kDesignDpi = 96;

// `value` (at 96 DPI) for a monitor of `dpi`.
inline int DpiScale(int value, UINT dpi) {
  return MulDiv(value, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}
// A place at 96 DPI as a RECT (left, top, right, bottom) at `dpi`.
RECT DpiScale(const common::Rect& place, UINT dpi);

// The scale of the monitor the window is on; that of the main monitor for no window.
UINT WindowDpi(HWND hwnd);

// A font of `face`, `pixels` high at 96 DPI (a negative LOGFONT height: the character
// without the internal leading), for `dpi`. The caller deletes it.
HFONT CreateScaledFont(const wchar_t* face, int pixels, UINT dpi);

}  // namespace quorvane::ui::win32
