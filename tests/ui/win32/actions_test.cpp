// The menu, the shortcuts, the hints in the status bar and the tooltips, and the edit actions
// on the focused field.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/common/window_actions.h"
#include "ui/common/window_layout.h"
#include "window_fixture.h"

namespace quorvane::testing {
namespace {

using ui::win32::MainWindow;

// Plays the system's part towards the main window: it sends the menu, toolbar and tooltip messages
// and the Ctrl keys by hand, then reads back what the window shows. SendMessageW returns only
// after the window has handled the message, so a result can be checked on the next line. Keys go
// through PressControlKey, which calls the window's own key translation. The edit test also
// depends on the clipboard, which it fills or empties before the steps that need it. MenuText
// reads a caption by its position, not by its command id.
std::string MenuText(HMENU menu, UINT position) {
  wchar_t text[128];
  const int length = GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return platform::Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(length)));
}

// Sends a key with Ctrl held through the window's key handling, as the message loop does.
bool PressControlKey(MainWindow& window, HWND target, char key) {
  // A key message does not say whether Ctrl is down; accelerator translation looks that up in the
  // thread's keyboard state, where the high bit 0x80 marks a key as held.
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  // For letters the virtual key code is the upper-case character, so callers pass 'X' and not 'x'.
  MSG message{target, WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {}};
  const bool handled = window.TranslateKeys(message);
  // Left down, Ctrl would still count as held for later keys in this thread.
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  return handled;
}

void PutTextOnClipboard(HWND owner, const std::wstring& text) {
  // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // The size includes the terminator: "before" takes 6 + 1 = 7 characters, 14 bytes. The clipboard
  // requires movable memory.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
  lstrcpyW(copy, text.c_str());
  GlobalUnlock(memory);
  // Once this succeeds the block belongs to the system, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

class ActionsTest : public WindowTest {};

TEST_F(ActionsTest, TheMenuShowsItsItemsWithCaptionsShortcutsAndPictures) {
  const HMENU menu = Window().Menu();
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_EQ(MenuText(menu, 0), "&File");
  EXPECT_EQ(MenuText(menu, 1), "&Help");
  const HMENU file = GetSubMenu(menu, 0);
  ASSERT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(MenuText(file, 0), "&Open\tCtrl+O");
  EXPECT_EQ(MenuText(file, 1), "&Save\tCtrl+S");
  // The separator takes up position 2, which puts Exit at 3.
  EXPECT_NE(GetMenuState(file, 2, MF_BYPOSITION) & MF_SEPARATOR, 0u);
  EXPECT_EQ(MenuText(file, 3), "E&xit");
  const HMENU help = GetSubMenu(menu, 1);
  ASSERT_EQ(GetMenuItemCount(help), 1);
  EXPECT_EQ(MenuText(help, 0), "&About...");
  EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(MainWindow::ActionId("FileOpen1")));
  EXPECT_EQ(GetMenuItemID(help, 0), static_cast<UINT>(MainWindow::ActionId("HelpAbout1")));
  // Open and Save show their actions' pictures; Exit has none.
  MENUITEMINFOW item{};
  // The structure's size must be set before the call, and the mask limits what is filled in to the
  // picture. TRUE makes the item number a position.
  item.cbSize = sizeof(item);
  item.fMask = MIIM_BITMAP;
  GetMenuItemInfoW(file, 0, TRUE, &item);
  EXPECT_NE(item.hbmpItem, nullptr);
  GetMenuItemInfoW(file, 3, TRUE, &item);
  EXPECT_EQ(item.hbmpItem, nullptr);
}

TEST_F(ActionsTest, TheShortcutsAreTheActionsAndCtrlQ) {
  // With no buffer the call returns the number of entries, which sizes the vector for the second
  // call.
  std::vector<ACCEL> keys(
      static_cast<std::size_t>(CopyAcceleratorTableW(Window().Accelerators(), nullptr, 0)));
  CopyAcceleratorTableW(Window().Accelerators(), keys.data(), static_cast<int>(keys.size()));
  const auto command_of = [&keys](char key) {
    for (const ACCEL& accel : keys) {
      // The flags are compared whole, so an entry that also asks for Shift or Alt does not match.
      if (accel.key == key && accel.fVirt == (FVIRTKEY | FCONTROL))
        return static_cast<int>(accel.cmd);
    }
    return 0;
  };
  const struct {
    char key;
    const char* action;
  } expected[] = {{'N', "FileNew1"},  {'O', "FileOpen1"},  {'S', "FileSave1"}, {'X', "EditCut1"},
                  {'C', "EditCopy1"}, {'V', "EditPaste1"}, {'Q', "FileExit1"}};
  for (const auto& [key, action] : expected) {
    EXPECT_EQ(command_of(key), MainWindow::ActionId(action)) << "Ctrl+" << key;
  }
  // Together with the lookups above, the equal count rules out further shortcuts.
  EXPECT_EQ(keys.size(), std::size(expected));
}

TEST_F(ActionsTest, MenuHintsShowInTheStatusBarUntilTheMenuCloses) {
  // For an item that opens a submenu the low word is its position in the menu, here 0 for File and
  // 1 for Help; for a command, as further down, it is the command id.
  SendMessageW(Window().Handle(), WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE),
               reinterpret_cast<LPARAM>(Window().Menu()));
  EXPECT_EQ(Window().StatusText(), L"File related commands");
  SendMessageW(Window().Handle(), WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP | MF_HILITE),
               reinterpret_cast<LPARAM>(Window().Menu()));
  EXPECT_EQ(Window().StatusText(), L"Help topics");
  const HMENU file = GetSubMenu(Window().Menu(), 0);
  SendMessageW(Window().Handle(), WM_MENUSELECT,
               MAKEWPARAM(MainWindow::ActionId("FileOpen1"), MF_HILITE),
               reinterpret_cast<LPARAM>(file));
  EXPECT_EQ(Window().StatusText(), L"Open a file");
  SendMessageW(Window().Handle(), WM_MENUSELECT, MAKEWPARAM(0, MF_SEPARATOR | MF_HILITE),
               reinterpret_cast<LPARAM>(file));
  EXPECT_EQ(Window().StatusText(), L"");
  SendMessageW(Window().Handle(), WM_MENUSELECT,
               MAKEWPARAM(MainWindow::ActionId("HelpAbout1"), MF_HILITE),
               reinterpret_cast<LPARAM>(GetSubMenu(Window().Menu(), 1)));
  EXPECT_EQ(Window().StatusText(), L"Displays program information, version number, and copyright");
  // Flags of 0xFFFF with a null menu are how Windows reports that the menu has closed. The About
  // hint is still showing, so the empty text proves that it was cleared.
  SendMessageW(Window().Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(Window().StatusText(), L"");
}

TEST_F(ActionsTest, ToolButtonsShowTheirTooltipAndStatusHint) {
  const struct {
    const char* action;
    const wchar_t* tooltip;
    const wchar_t* status;
  } cases[] = {{"FileOpen1", L"Open", L"Open a file"},
               {"FileSave1", L"Save", L"Save current file"}};
  for (const auto& [action, tooltip, status] : cases) {
    // The text pointer starts as null, so a window that ignores the request is caught by the
    // ASSERT below.
    NMTTDISPINFOW tip{};
    tip.hdr.hwndFrom =
        reinterpret_cast<HWND>(SendMessageW(Window().ToolBar(), TB_GETTOOLTIPS, 0, 0));
    tip.hdr.idFrom = static_cast<UINT_PTR>(MainWindow::ActionId(action));
    tip.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip.lpszText, nullptr) << action;
    EXPECT_STREQ(tip.lpszText, tooltip) << action;

    NMTBHOTITEM hot{};
    hot.hdr.hwndFrom = Window().ToolBar();
    hot.hdr.code = TBN_HOTITEMCHANGE;
    hot.idNew = MainWindow::ActionId(action);
    hot.dwFlags = HICF_MOUSE | HICF_ENTERING;
    SendMessageW(Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(Window().StatusText(), status) << action;
    hot.dwFlags = HICF_MOUSE | HICF_LEAVING;
    // On leaving, the button is named by idOld, so the id is moved there before idNew is cleared.
    hot.idOld = hot.idNew;
    hot.idNew = 0;
    SendMessageW(Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(Window().StatusText(), L"") << action;
  }
  EXPECT_NE(SendMessageW(Window().ToolBar(), TB_GETTOOLTIPS, 0, 0), 0);
}

// Each field's tip says what it shows, and an edit field's holds its whole text, which the
// field may cut at its width.
TEST_F(ActionsTest, FieldsShowTheirDescriptionsTooltip) {
  SetWindowTextW(Field("Edit14"), L"Sample 24 of the long series");
  for (const char* name : {"Edit14", "StaticText1", "Label2", "Image1"}) {
    NMTTDISPINFOW tip{};
    tip.hdr.hwndFrom = Window().FieldTooltips();
    // These tips are identified by the field's window handle, where the toolbar's use the command
    // id.
    tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(Field(name));
    tip.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip.lpszText, nullptr) << name;
    const std::string expected =
        ui::common::ControlTooltip(*ui::common::FindControl(name), FieldText(name));
    // Without this check, two empty texts would compare as equal below.
    EXPECT_FALSE(expected.empty()) << name;
    EXPECT_EQ(platform::Utf8FromWide(tip.lpszText), expected) << name;
  }
}

// The accelerator table takes Ctrl+X, Ctrl+C and Ctrl+V from the fields; the window hands
// them on to the focused one: cut and copy with a selection only, paste with text on the
// clipboard only.
TEST_F(ActionsTest, EditShortcutsActOnTheFocusedField) {
  ShowAndActivate();
  SetWindowTextW(Field("Edit1"), L"copied");
  SetFocus(Field("Edit1"));
  SendMessageW(Field("Edit1"), EM_SETSEL, 0, 0);
  // This text differs from the field's, so the later paste of "copied" proves that Ctrl+C replaced
  // it.
  PutTextOnClipboard(Window().Handle(), L"before");
  // The shortcut counts as handled even when there is nothing to cut.
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit1"), 'X'));
  EXPECT_EQ(FieldText("Edit1"), "copied") << "cut without a selection";

  SendMessageW(Field("Edit1"), EM_SETSEL, 0, -1);
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit1"), 'C'));
  EXPECT_EQ(FieldText("Edit1"), "copied");

  SetFocus(Field("Edit3"));
  // With everything selected the paste replaces the field's old text instead of adding to it.
  SendMessageW(Field("Edit3"), EM_SETSEL, 0, -1);
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit3"), 'V'));
  EXPECT_EQ(FieldText("Edit3"), "copied");

  // Selects characters 0 to 2, "cop", so the cut leaves "ied".
  SendMessageW(Field("Edit3"), EM_SETSEL, 0, 3);
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit3"), 'X'));
  EXPECT_EQ(FieldText("Edit3"), "ied");

  // The cut has just put "cop" on the clipboard, so it must be emptied to test a paste without
  // text.
  ASSERT_TRUE(OpenClipboard(Window().Handle()));
  EmptyClipboard();
  CloseClipboard();
  SendMessageW(Field("Edit3"), EM_SETSEL, 0, -1);
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit3"), 'V'));
  EXPECT_EQ(FieldText("Edit3"), "ied") << "paste without text on the clipboard";
}

TEST_F(ActionsTest, CtrlNDoesNothingAndCtrlOWithACancelledDialogChangesNothing) {
  ShowAndActivate();
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit2"), 'N'));
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit2"), 'O'));
  // One dialog for the two keys: Ctrl+O asked for a file and Ctrl+N did not.
  EXPECT_EQ(dialog_folders_.size(), 1u);
  for (const char* field : {"Edit1", "StaticText1", "Label1", "Edit12"}) {
    // A field that no conversion has written shows its own name, so a match means it is untouched.
    EXPECT_EQ(FieldText(field), field);
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ActionsTest, CtrlQClosesTheWindow) {
  ShowAndActivate();
  EXPECT_TRUE(PressControlKey(Window(), Field("Edit2"), 'Q'));
  // Messages are run until the window's handle is gone, so the test does not rely on the window
  // closing within the key call.
  EXPECT_TRUE(PumpUntil([this] { return Window().Handle() == nullptr; }));
}

}  // namespace
}  // namespace quorvane::testing
