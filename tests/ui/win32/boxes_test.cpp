// The About box and the message boxes as the system shows them, answered with keys the test
// sends once the box has taken the activation.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/common/about_box_layout.h"
#include "ui/win32/about_box.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/window_hooks.h"
#include "window_fixture.h"

namespace quorvane::testing {
namespace {

using ui::win32::BoxKind;
using ui::win32::DpiScale;

// What a box showed when it opened.
struct SeenBox {
  std::string caption;
  std::string text;
  bool has_icon = false;
  std::string ok_caption;
  RECT place{};
};

// The message box's own static text is its control 0xFFFF; its icon is control 0x440 under
// Wine and 0x14 on Windows, hidden when the box has none. At its activation the box itself is
// not yet visible, so the icon's own style tells.
SeenBox Look(HWND box) {
  SeenBox seen;
  seen.caption = WindowText(box);
  seen.text = WindowText(GetDlgItem(box, 0xFFFF));
  HWND icon = GetDlgItem(box, 0x440);
  if (icon == nullptr) icon = GetDlgItem(box, 0x14);
  seen.has_icon = icon != nullptr && (GetWindowLongPtrW(icon, GWL_STYLE) & WS_VISIBLE) != 0 &&
                  SendMessageW(icon, STM_GETICON, 0, 0) != 0;
  seen.ok_caption = WindowText(GetDlgItem(box, IDOK));
  GetWindowRect(box, &seen.place);
  return seen;
}

// Shows a real box of `kind` and presses `key` in it once it is active; what it showed and
// the button the key pressed.
std::pair<SeenBox, int> ShowAndPress(HWND owner, BoxKind kind, const std::wstring& text,
                                     WPARAM key) {
  ui::win32::SetBoxPresenter({});
  SeenBox seen;
  ui::win32::SetActivationObserver([&seen, key](HWND window) {
    // Once, at the box's first activation.
    if (GetDlgItem(window, IDOK) == nullptr || !seen.caption.empty()) return;
    seen = Look(window);
    PostMessageW(GetDlgItem(window, IDOK), WM_KEYDOWN, key, 0);
    PostMessageW(GetDlgItem(window, IDOK), WM_KEYUP, key, 0);
  });
  const int pressed = ui::win32::PresentBox(owner, {kind, L"Quorvane", text});
  ui::win32::SetActivationObserver({});
  return {seen, pressed};
}

void ExpectCentredOnMonitor(const RECT& place) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  EXPECT_NEAR((place.left + place.right) / 2, (area.left + area.right) / 2, 1);
  EXPECT_NEAR((place.top + place.bottom) / 2, (area.top + area.bottom) / 2, 1);
}

class BoxesTest : public WindowTest {};

TEST_F(BoxesTest, MessageBoxIsCentredWithTheTitleAndOkTakesEnterAndEsc) {
  ShowAndActivate();
  for (const WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_ESCAPE}}) {
    const auto [seen, pressed] =
        ShowAndPress(Window().Handle(), BoxKind::kMessage, L"Saved in the same directory", key);
    EXPECT_EQ(pressed, IDOK) << key;
    EXPECT_EQ(seen.caption, "Quorvane");
    EXPECT_EQ(seen.text, "Saved in the same directory");
    EXPECT_FALSE(seen.has_icon);
    EXPECT_EQ(seen.ok_caption, "OK");
    ExpectCentredOnMonitor(seen.place);
  }
}

TEST_F(BoxesTest, ErrorBoxAsksForTheErrorIcon) {
  ShowAndActivate();
  const auto [seen, pressed] =
      ShowAndPress(Window().Handle(), BoxKind::kError, L"File not found.", VK_ESCAPE);
  EXPECT_EQ(pressed, IDOK);
  EXPECT_EQ(seen.text, "File not found.");
  EXPECT_TRUE(seen.has_icon);
  EXPECT_NE(ui::win32::BoxStyle(BoxKind::kError) & MB_ICONERROR, 0u);
  EXPECT_EQ(ui::win32::BoxStyle(BoxKind::kMessage) & MB_ICONMASK, 0u);
  EXPECT_EQ(ui::win32::BoxStyle(BoxKind::kMessage) & MB_TYPEMASK, static_cast<UINT>(MB_OK));
  EXPECT_EQ(ui::win32::BoxStyle(BoxKind::kError) & MB_TYPEMASK, static_cast<UINT>(MB_OK));
}

TEST_F(BoxesTest, FolderQuestionOffersCreateForEnterAndCancelForEsc) {
  ShowAndActivate();
  const auto [created, create_pressed] =
      ShowAndPress(Window().Handle(), BoxKind::kCreateOrCancel, L"Make them?", VK_RETURN);
  EXPECT_EQ(create_pressed, IDOK);
  EXPECT_EQ(created.ok_caption, "&Create");
  const auto [cancelled, cancel_pressed] =
      ShowAndPress(Window().Handle(), BoxKind::kCreateOrCancel, L"Make them?", VK_ESCAPE);
  EXPECT_EQ(cancel_pressed, IDCANCEL);
}

// Each item where the layout puts it (the panel's items relative to the panel's outer
// corner), its text, the client area's size, and OK the default button with the focus.
TEST_F(BoxesTest, AboutBoxIsLaidOutAndClosesWithEnterEachTime) {
  ShowAndActivate();
  for (int time = 0; time < 2; ++time) {
    bool looked = false;
    ui::win32::SetAboutBoxObserver([&looked](HWND dialog) {
      looked = true;
      const UINT dpi = ui::win32::WindowDpi(dialog);
      EXPECT_EQ(WindowText(dialog), "About");
      RECT client;
      GetClientRect(dialog, &client);
      EXPECT_EQ(client.right, DpiScale(ui::common::kAboutBoxWidth, dpi));
      EXPECT_EQ(client.bottom, DpiScale(ui::common::kAboutBoxHeight, dpi));
      const HWND panel = GetDlgItem(dialog, ui::win32::AboutItemId("Panel1"));
      for (const ui::common::AboutItem& item : ui::common::AboutBoxItems()) {
        const std::string name(item.name);
        const HWND control = item.parent.empty()
                                 ? GetDlgItem(dialog, ui::win32::AboutItemId(name.c_str()))
                                 : GetDlgItem(panel, ui::win32::AboutItemId(name.c_str()));
        ASSERT_NE(control, nullptr) << name;
        RECT place;
        GetWindowRect(control, &place);
        POINT origin{0, 0};
        if (item.parent.empty()) {
          ClientToScreen(dialog, &origin);
        } else {
          RECT outer;
          GetWindowRect(panel, &outer);
          origin = {outer.left, outer.top};
        }
        const RECT expected = DpiScale(item.place, dpi);
        EXPECT_EQ(place.left - origin.x, expected.left) << name;
        EXPECT_EQ(place.top - origin.y, expected.top) << name;
        EXPECT_EQ(place.right - place.left, expected.right - expected.left) << name;
        if (item.kind != ui::common::AboutItemKind::kWrappedLabel) {
          EXPECT_EQ(place.bottom - place.top, expected.bottom - expected.top) << name;
        }
        if (!item.text.empty()) {
          EXPECT_EQ(WindowText(control), item.text) << name;
        }
      }
      EXPECT_EQ(LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)), IDOK);
      EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
      EXPECT_NE(
          SendMessageW(GetDlgItem(panel, ui::win32::AboutItemId("ProgramIcon")), STM_GETICON, 0, 0),
          0);
      RECT frame;
      GetWindowRect(dialog, &frame);
      ExpectCentredOnMonitor(frame);
      // Moved to a monitor of 150 %: the same layout at that scale.
      RECT suggested = frame;
      SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
      GetClientRect(dialog, &client);
      EXPECT_EQ(client.right, DpiScale(ui::common::kAboutBoxWidth, 144));
      EXPECT_EQ(client.bottom, DpiScale(ui::common::kAboutBoxHeight, 144));
      RECT ok_place;
      GetWindowRect(GetDlgItem(dialog, IDOK), &ok_place);
      EXPECT_EQ(ok_place.right - ok_place.left, DpiScale(65, 144));
      RECT version_place;
      GetWindowRect(GetDlgItem(panel, ui::win32::AboutItemId("Version")), &version_place);
      EXPECT_EQ(version_place.right - version_place.left, DpiScale(197, 144));
      PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    });
    SendMessageW(Window().Handle(), WM_COMMAND,
                 MAKEWPARAM(ui::win32::MainWindow::ActionId("HelpAbout1"), 0), 0);
    ui::win32::SetAboutBoxObserver({});
    EXPECT_TRUE(looked) << "time " << time;
  }
}

}  // namespace
}  // namespace quorvane::testing
