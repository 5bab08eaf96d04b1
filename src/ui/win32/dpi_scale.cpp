#include "ui/win32/dpi_scale.h"

namespace quorvane::ui::win32 {

RECT DpiScale(const common::Rect& place, UINT dpi) {
  const int left = DpiScale(place.left, dpi);
  const int top = DpiScale(place.top, dpi);
  return RECT{left, top, left + DpiScale(place.width, dpi), top + DpiScale(place.height, dpi)};
}

UINT WindowDpi(HWND hwnd) {
  if (hwnd != nullptr) {
    const UINT dpi = GetDpiForWindow(hwnd);
    if (dpi != 0) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

HFONT CreateScaledFont(const wchar_t* face, int pixels, UINT dpi) {
  LOGFONTW font{};
  font.lfHeight = -DpiScale(pixels, dpi);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

}  // namespace quorvane::ui::win32
