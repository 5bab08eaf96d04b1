// The main window as the description places it: every control's class, place, size and
// design-time text, the frame, the tab order, the toolbar's buttons and the scaling for
// another monitor's DPI.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/common/image_pictures.h"
#include "ui/common/window_layout.h"
#include "ui/win32/dpi_scale.h"
#include "window_fixture.h"

namespace quorvane::testing {
namespace {

using ui::common::ControlKind;
using ui::win32::DpiScale;

std::string ExpectedClass(ControlKind kind) {
  switch (kind) {
    case ControlKind::kToolBar:
      return "ToolbarWindow32";
    case ControlKind::kPicture:
      return "TImage";
    case ControlKind::kLabel:
    case ControlKind::kStaticText:
      return "Static";
    case ControlKind::kEdit:
      return "Edit";
    case ControlKind::kPanel:
      return "TPanel";
    case ControlKind::kStatusBar:
      return "msctls_statusbar32";
    case ControlKind::kToolButton:
    case ControlKind::kToolSeparator:
      return "";
  }
  return "";
}

void ExpectPlace(const RECT& actual, const ui::common::Rect& expected, UINT dpi,
                 const std::string& name) {
  const RECT scaled = DpiScale(expected, dpi);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(actual.left, scaled.left) << name;
  EXPECT_EQ(actual.top, scaled.top) << name;
  EXPECT_EQ(actual.right - actual.left, scaled.right - scaled.left) << name;
  EXPECT_EQ(actual.bottom - actual.top, scaled.bottom - scaled.top) << name;
}

// Each control of the description, where it says, with its parent, class and text; the
// toolbar's buttons and separator as its items.
void ExpectControlsAtTheirPlaces(ui::win32::MainWindow& window) {
  const UINT dpi = window.Dpi();
  int button_index = 0;
  for (const ui::common::ControlDescription& item : ui::common::Controls()) {
    const std::string name(item.name);
    if (item.kind == ControlKind::kToolButton || item.kind == ControlKind::kToolSeparator) {
      RECT place;
      ASSERT_TRUE(SendMessageW(window.ToolBar(), TB_GETITEMRECT, static_cast<WPARAM>(button_index),
                               reinterpret_cast<LPARAM>(&place)))
          << name;
      if (dpi == ui::win32::kDesignDpi) {
        ExpectPlace(place, item.place, dpi, name);
      } else if (button_index == 0) {
        // Under Wine a toolbar sizes its buttons from their pictures (16 + 7 by 16 + 6 at
        // 96 DPI) and keeps its row 2 pixels down at any scale: only the indent scales.
        EXPECT_EQ(place.left, DpiScale(item.place.left, dpi)) << name;
      }
      TBBUTTON button{};
      SendMessageW(window.ToolBar(), TB_GETBUTTON, static_cast<WPARAM>(button_index),
                   reinterpret_cast<LPARAM>(&button));
      if (item.kind == ControlKind::kToolButton) {
        EXPECT_EQ(button.idCommand, ui::win32::MainWindow::ActionId(item.action)) << name;
        EXPECT_EQ(button.iBitmap, ui::common::FindAction(item.action)->image) << name;
      } else {
        EXPECT_NE(button.fsStyle & BTNS_SEP, 0) << name;
      }
      ++button_index;
      continue;
    }
    const HWND control = window.Control(item.name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(ClassOf(control), ExpectedClass(item.kind)) << name;
    const HWND parent = item.parent.empty() ? window.Handle() : window.Control(item.parent);
    EXPECT_EQ(GetParent(control), parent) << name;
    ExpectPlace(PlaceInParent(control), item.place, dpi, name);
    EXPECT_EQ(WindowText(control), item.text) << name;
  }
  EXPECT_EQ(SendMessageW(window.ToolBar(), TB_BUTTONCOUNT, 0, 0), button_index);
}

class LayoutTest : public WindowTest {};

TEST_F(LayoutTest, TheWindowHasItsCaptionAndOuterFrame) {
  EXPECT_EQ(WindowText(Window().Handle()), "SDI Application");
  RECT frame;
  GetWindowRect(Window().Handle(), &frame);
  const RECT expected = DpiScale(ui::common::kWindowFrame, Window().Dpi());
  EXPECT_EQ(frame.left, expected.left);
  EXPECT_EQ(frame.top, expected.top);
  EXPECT_EQ(frame.right - frame.left, expected.right - expected.left);
  EXPECT_EQ(frame.bottom - frame.top, expected.bottom - expected.top);
  EXPECT_NE(GetMenu(Window().Handle()), nullptr);
}

TEST_F(LayoutTest, EveryControlIsAtItsPlaceWithItsDesignText) {
  ExpectControlsAtTheirPlaces(Window());
}

TEST_F(LayoutTest, TheFieldsTakeTheFocusInTheirTabOrder) {
  ShowAndActivate();
  const auto order = ui::common::TabOrder();
  EXPECT_EQ(GetFocus(), Field(std::string(order.front()).c_str()));
  HWND current = Field(std::string(order.front()).c_str());
  for (std::size_t index = 1; index <= order.size(); ++index) {
    current = GetNextDlgTabItem(Window().Handle(), current, FALSE);
    // Past the last field Tab comes back to the first.
    const std::string expected(order[index % order.size()]);
    EXPECT_EQ(current, Field(expected.c_str())) << "after " << order[index - 1];
  }
}

TEST_F(LayoutTest, TabPressedInAFieldMovesToTheNext) {
  ShowAndActivate();
  SetFocus(Field("Edit6"));
  MSG tab{Field("Edit6"), WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_TRUE(Window().TranslateKeys(tab));
  EXPECT_EQ(GetFocus(), Field("Edit8"));
}

TEST_F(LayoutTest, AnotherMonitorsScaleScalesPlacesFontsAndPictures) {
  const HFONT font_before = reinterpret_cast<HFONT>(SendMessageW(Field("Edit1"), WM_GETFONT, 0, 0));
  LOGFONTW before{};
  GetObjectW(font_before, sizeof(before), &before);

  // The place the system suggests for the new scale (a small one, which fits any screen).
  RECT suggested{10, 20, 810, 620};
  SendMessageW(Window().Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(Window().Dpi(), 144u);
  ExpectControlsAtTheirPlaces(Window());

  LOGFONTW after{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Field("Edit1"), WM_GETFONT, 0, 0)), sizeof(after),
             &after);
  EXPECT_EQ(after.lfHeight, -DpiScale(13, 144));
  EXPECT_EQ(before.lfHeight, -DpiScale(13, 96));
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(Window().ImageList1(), &width, &height);
  EXPECT_EQ(width, 24);
  EXPECT_EQ(height, 24);
  RECT frame;
  GetWindowRect(Window().Handle(), &frame);
  EXPECT_EQ(frame.left, suggested.left);
  EXPECT_EQ(frame.top, suggested.top);
  EXPECT_EQ(frame.right, suggested.right);
  EXPECT_EQ(frame.bottom, suggested.bottom);
}

TEST_F(LayoutTest, ImageListHoldsFifteenPicturesOfSixteenPixels) {
  EXPECT_EQ(ImageList_GetImageCount(Window().ImageList1()), 15);
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(Window().ImageList1(), &width, &height);
  EXPECT_EQ(width, DpiScale(16, Window().Dpi()));
  EXPECT_EQ(height, DpiScale(16, Window().Dpi()));
  EXPECT_EQ(SendMessageW(Window().ToolBar(), TB_GETIMAGELIST, 0, 0),
            reinterpret_cast<LRESULT>(Window().ImageList1()));
}

// The pictures are the description's, the ones the Qt build shows: pixel for pixel at 96 DPI,
// blended by the image list onto black.
TEST_F(LayoutTest, ImageListShowsTheDescriptionsPictures) {
  if (Window().Dpi() != ui::win32::kDesignDpi) GTEST_SKIP() << "the screen is not at 96 DPI";
  for (int index = 0; index < ui::common::kImageListSize; ++index) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = ui::common::kImageSide;
    format.bmiHeader.biHeight = -ui::common::kImageSide;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Drawn on black with no alpha: what the list blends there is its premultiplied picture.
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP part = CreateDIBSection(dc, &format, DIB_RGB_COLORS, nullptr, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, part);
    ASSERT_TRUE(ImageList_Draw(Window().ImageList1(), index, dc, 0, 0, ILD_NORMAL));
    GdiFlush();
    std::vector<std::uint32_t> pixels(ui::common::kImageSide * ui::common::kImageSide);
    GetDIBits(dc, part, 0, ui::common::kImageSide, pixels.data(), &format, DIB_RGB_COLORS);
    SelectObject(dc, old);
    DeleteObject(part);
    DeleteDC(dc);

    const auto expected = ui::common::ImageListPicture(index);
    int different = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
      const std::uint32_t argb = expected[at];
      const std::uint32_t alpha = argb >> 24;
      const auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
      const std::uint32_t premultiplied = alpha << 24 | channel((argb >> 16) & 0xFF) << 16 |
                                          channel((argb >> 8) & 0xFF) << 8 | channel(argb & 0xFF);
      // The list's own blending may round a channel the other way.
      for (int shift = 0; shift < 32; shift += 8) {
        const int got = static_cast<int>((pixels[at] >> shift) & 0xFF);
        const int want = static_cast<int>((premultiplied >> shift) & 0xFF);
        if (got - want > 1 || want - got > 1) {
          ++different;
          break;
        }
      }
    }
    EXPECT_EQ(different, 0) << "picture " << index;
  }
}

}  // namespace
}  // namespace quorvane::testing
