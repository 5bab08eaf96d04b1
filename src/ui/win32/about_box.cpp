#include "ui/win32/about_box.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/common/about_box_layout.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/wide_texts.h"
#include "ui/win32/window_hooks.h"

namespace quorvane::ui::win32 {
namespace {

constexpr std::pair<std::string_view, int> kItemIds[] = {
    {"Panel1", IDC_ABOUT_PANEL},
    {"ProgramIcon", IDC_ABOUT_ICON},
    {"ProductName", IDC_ABOUT_PRODUCT},
    {"Version", IDC_ABOUT_VERSION},
    {"Copyright", IDC_ABOUT_COPYRIGHT},
    {"Comments", IDC_ABOUT_COMMENTS},
    {"OKButton", IDOK},
};

AboutBoxObserver& Observer() {
  static AboutBoxObserver observer;
  return observer;
}

struct AboutBoxState {
  HFONT font = nullptr;
  HICON icon = nullptr;
  bool observed = false;
};

int ItemId(std::string_view name) {
  for (const auto& [item, id] : kItemIds) {
    if (item == name) return id;
  }
  return 0;
}

// The client area of the dialog at its size in pixels, with the frame around it as the
// system draws it now (Wine draws frames at the system's scale, whatever the monitor's).
void SizeClientArea(HWND dialog, UINT dpi) {
  RECT outer;
  RECT client;
  GetWindowRect(dialog, &outer);
  GetClientRect(dialog, &client);
  const int frame_width = (outer.right - outer.left) - client.right;
  const int frame_height = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(dialog, nullptr, 0, 0, DpiScale(common::kAboutBoxWidth, dpi) + frame_width,
               DpiScale(common::kAboutBoxHeight, dpi) + frame_height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The items of Panel1 become its children, placed from its outer corner as the layout gives
// them (its bevel lies inside its bounds, not around its client area).
void PlaceItems(HWND dialog, const AboutBoxState& state, UINT dpi) {
  const HWND panel = GetDlgItem(dialog, IDC_ABOUT_PANEL);
  RECT outer;
  GetWindowRect(panel, &outer);
  POINT client_origin{0, 0};
  ClientToScreen(panel, &client_origin);
  const int bevel_x = client_origin.x - outer.left;
  const int bevel_y = client_origin.y - outer.top;
  for (const common::AboutItem& item : common::AboutBoxItems()) {
    // The panel's items are its children once they have been placed the first time.
    HWND control = item.parent.empty() ? nullptr : GetDlgItem(panel, ItemId(item.name));
    if (control == nullptr) control = GetDlgItem(dialog, ItemId(item.name));
    if (control == nullptr) continue;
    RECT place = DpiScale(item.place, dpi);
    if (!item.parent.empty()) {
      SetParent(control, panel);
      OffsetRect(&place, -bevel_x, -bevel_y);
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    if (!item.text.empty()) SetWindowTextW(control, Wide(item.text).c_str());
    if (item.kind == common::AboutItemKind::kWrappedLabel) {
      // A wrapped line grows downwards rather than being cut off at one line.
      const HDC dc = GetDC(control);
      const HGDIOBJ old_font = SelectObject(dc, state.font);
      RECT needed{0, 0, place.right - place.left, 0};
      DrawTextW(dc, Wide(item.text).c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
      SelectObject(dc, old_font);
      ReleaseDC(control, dc);
      place.bottom = place.top + std::max<LONG>(place.bottom - place.top, needed.bottom);
    }
    if (item.kind == common::AboutItemKind::kProgramIcon) {
      SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(state.icon), 0);
    }
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The box's font and the program's icon for a monitor of `dpi`.
void LoadScaled(AboutBoxState& state, UINT dpi) {
  state.font =
      CreateScaledFont(Wide(common::kAboutBoxFontName).c_str(), common::kAboutBoxFontPixels, dpi);
  const int icon_side = DpiScale(32, dpi);
  state.icon =
      static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUORVANE),
                                    IMAGE_ICON, icon_side, icon_side, LR_DEFAULTCOLOR));
}

INT_PTR CALLBACK AboutBoxProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* state = reinterpret_cast<AboutBoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      state = reinterpret_cast<AboutBoxState*>(lparam);
      SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
      const UINT dpi = WindowDpi(dialog);
      LoadScaled(*state, dpi);
      SizeClientArea(dialog, dpi);
      PlaceItems(dialog, *state, dpi);
      CentreOnMonitor(dialog);
      SetFocus(GetDlgItem(dialog, IDOK));
      return FALSE;  // the focus is set
    }
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: the same layout, font and icon at that scale.
      const UINT dpi = HIWORD(wparam);
      const auto& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(dialog, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      DeleteObject(state->font);
      DestroyIcon(state->icon);
      LoadScaled(*state, dpi);
      SizeClientArea(dialog, dpi);
      PlaceItems(dialog, *state, dpi);
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      // Black texts on the button face.
      const auto dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SHOWWINDOW:
      if (wparam && state != nullptr && !state->observed && Observer()) {
        state->observed = true;
        // After the dialog has shown, from its own message loop.
        PostMessageW(dialog, WM_APP, 0, 0);
      }
      return FALSE;
    case WM_APP:
      if (Observer()) Observer()(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wparam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowAboutBox(HWND owner) {
  AboutBoxState state;
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner,
                  AboutBoxProcedure, reinterpret_cast<LPARAM>(&state));
  if (state.font != nullptr) DeleteObject(state.font);
  if (state.icon != nullptr) DestroyIcon(state.icon);
}

void SetAboutBoxObserver(AboutBoxObserver observer) {
  Observer() = std::move(observer);
}

int AboutItemId(const char* name) {
  return ItemId(name);
}

}  // namespace quorvane::ui::win32
