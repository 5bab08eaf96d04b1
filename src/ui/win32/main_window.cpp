#include "ui/win32/main_window.h"

#include <shellapi.h>

#include "platform/win32/wide_path.h"
#include "ui/common/application_title.h"
#include "ui/win32/about_box.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/open_dialog.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/wide_texts.h"

namespace quorvane::ui::win32 {
namespace {

// Opens the next of the files waiting to be opened, once the message loop takes it.
constexpr UINT kOpenWaitingFile = WM_APP + 1;

// The application title: the program file's name without its folder, cut at its first ".",
// every character after the first in lower case (the system's own lower case).
std::wstring ApplicationTitle() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return Wide(
      common::ApplicationTitle(Utf8(std::wstring_view(path, length)), [](std::string_view text) {
        std::wstring wide = Wide(text);
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
        return Utf8(wide);
      }));
}

}  // namespace

MainWindow::MainWindow(conversion::ConversionContext& context) : commands_(context, *this) {}

MainWindow::~MainWindow() {
  if (field_tooltips_ != nullptr) DestroyWindow(field_tooltips_);
  if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
  for (const HBITMAP picture : menu_pictures_) DeleteObject(picture);
  if (Handle() != nullptr) DestroyWindow(Handle());
  if (font_ != nullptr) DeleteObject(font_);
  if (image_list_ != nullptr) ImageList_Destroy(image_list_);
}

bool MainWindow::Create() {
  // The outer frame's place at 96 DPI, scaled for the main monitor, on which it opens.
  const UINT dpi = WindowDpi(nullptr);
  const common::Rect frame = common::kWindowFrame;
  dpi_ = dpi;
  return CreateWindowOf(
      {.class_name = kClassName,
       .title = L"SDI Application",
       .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
       .place = DpiScale(frame, dpi),
       .icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUORVANE))});
}

void MainWindow::OnCreate() {
  dpi_ = WindowDpi(Handle());
  CreateControls();
  CreateMainMenu();
  CreateFieldTooltips();
  CreateAccelerators();
  ApplyDpi(dpi_);
  DragAcceptFiles(Handle(), TRUE);
  last_focus_ = Control(common::TabOrder().front());
  SetFocus(last_focus_);
}

bool MainWindow::TranslateKeys(MSG& message) {
  if (Handle() == nullptr) return false;
  const bool ours = message.hwnd == Handle() || IsChild(Handle(), message.hwnd);
  if (!ours) return false;
  if (TranslateAcceleratorW(Handle(), accelerators_, &message)) return true;
  return IsDialogMessageW(Handle(), &message) != FALSE;
}

void MainWindow::OpenFileLater(const std::string& native_path) {
  files_to_open_.push_back(native_path);
  PostMessageW(Handle(), kOpenWaitingFile, 0, 0);
}

void MainWindow::RunAction(std::string_view action) {
  if (action == "FileNew1") {
    commands_.FileNew1Execute();
  } else if (action == "FileOpen1") {
    commands_.FileOpen1Execute();
  } else if (action == "FileSave1" || action == "FileSaveAs1") {
    commands_.FileSave1Execute();
  } else if (action == "FileExit1") {
    commands_.FileExit1Execute();
  } else if (action == "HelpAbout1") {
    commands_.HelpAbout1Execute();
  } else if (action == "EditCut1" || action == "EditCopy1" || action == "EditPaste1") {
    RunEditAction(action);
  }
  DestroyWhenIdle();
}

// The standard edit actions act on the focused edit field of this window: cut and copy
// while it has a selection, paste while the clipboard holds text. The accelerator table
// takes their keys from the field, so they are handed on to it here.
void MainWindow::RunEditAction(std::string_view action) {
  const HWND edit = FocusedEdit();
  if (edit == nullptr) return;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = start != end;
  if (action == "EditCut1" && selected) {
    SendMessageW(edit, WM_CUT, 0, 0);
  } else if (action == "EditCopy1" && selected) {
    SendMessageW(edit, WM_COPY, 0, 0);
  } else if (action == "EditPaste1" && IsClipboardFormatAvailable(CF_UNICODETEXT)) {
    SendMessageW(edit, WM_PASTE, 0, 0);
  }
}

HWND MainWindow::FocusedEdit() const {
  const HWND focus = GetFocus();
  if (focus == nullptr || !IsChild(Handle(), focus)) return nullptr;
  for (const common::ControlDescription& item : common::Controls()) {
    if (item.kind == common::ControlKind::kEdit && Control(item.name) == focus) return focus;
  }
  return nullptr;
}

// A close asked for while a command waits hides the window at once; it goes when the
// command has ended.
void MainWindow::DestroyWhenIdle() {
  if (closed_ && !commands_.Running() && Handle() != nullptr) DestroyWindow(Handle());
}

void MainWindow::OnCommand(int id, int code, HWND control) {
  static_cast<void>(code);
  if (control != nullptr && code != BN_CLICKED) return;  // notifications of the fields
  if (const common::ActionDescription* action = ActionOfId(id)) RunAction(action->name);
}

LRESULT MainWindow::OnNotify(const NMHDR& header) {
  if (header.code == TTN_GETDISPINFOW) {
    auto& tip = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    if (FillFieldTooltip(tip)) return 0;
    // The toolbar buttons' tooltips: the short part of their action's hint.
    if (const common::ActionDescription* action = ActionOfId(static_cast<int>(header.idFrom))) {
      tooltip_text_ = Wide(common::ShortHint(action->hint));
      tip.lpszText = tooltip_text_.data();
    }
    return 0;
  }
  if (header.code == TBN_HOTITEMCHANGE && header.hwndFrom == ToolBar()) {
    // The status bar shows the long part of the hint of the button under the pointer.
    const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
    const common::ActionDescription* action = ActionOfId(hot.idNew);
    if ((hot.dwFlags & HICF_LEAVING) != 0 || action == nullptr) {
      if (!commands_.Running()) ClearStatusText();
    } else {
      ShowHint(action->hint);
    }
    return 0;
  }
  return 0;
}

void MainWindow::ShowHint(std::string_view hint) {
  SendMessageW(StatusBar(), SB_SETTEXTW, 0,
               reinterpret_cast<LPARAM>(Wide(common::LongHint(hint)).c_str()));
}

// The status bar follows the highlighted menu entry: a menu's own hint, or its item's
// action's; it is cleared on a separator and when the menu closes.
void MainWindow::ShowMenuHint(WPARAM wparam, LPARAM lparam) {
  const UINT item = LOWORD(wparam);
  const UINT flags = HIWORD(wparam);
  const auto menu = reinterpret_cast<HMENU>(lparam);
  if ((flags == 0xFFFF && menu == nullptr) || (flags & MF_SEPARATOR) != 0) {
    ClearStatusText();
    return;
  }
  if ((flags & MF_POPUP) != 0 && menu == menu_) {
    int index = 0;
    for (const common::MenuEntry& entry : common::MainMenu()) {
      if (!entry.parent.empty()) continue;
      if (index++ == static_cast<int>(item)) {
        ShowHint(entry.hint);
        return;
      }
    }
    return;
  }
  if (const common::ActionDescription* action = ActionOfId(static_cast<int>(item))) {
    ShowHint(action->hint);
  }
}

void MainWindow::OnDropFiles(HDROP drop) {
  // One file is opened; several at once are refused, as the other builds refuse them.
  if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, 0, path.data(), length + 1);
    path.resize(length);
    // The drag source waits until the drop returns; the conversion and its boxes come after.
    OpenFileLater(platform::NarrowPath(path));
  }
  DragFinish(drop);
}

void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyDpi(dpi);
  // The menu's pictures are made again for the new scale.
  DestroyMenu(menu_);
  for (const HBITMAP picture : menu_pictures_) DeleteObject(picture);
  menu_pictures_.clear();
  CreateMainMenu();
}

bool MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_MENUSELECT:
      ShowMenuHint(wparam, lparam);
      return true;
    case WM_EXITMENULOOP:
      ClearStatusText();
      return true;
    case WM_ACTIVATE:
      // The field that had the focus gets it back, as in a dialog.
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Handle(), focus)) last_focus_ = focus;
      } else if (last_focus_ != nullptr && IsWindow(last_focus_)) {
        SetFocus(last_focus_);
      }
      result = 0;
      return true;
    case kOpenWaitingFile:
      if (!files_to_open_.empty()) {
        const std::string path = files_to_open_.front();
        files_to_open_.pop_front();
        commands_.OpenFile(path);
        DestroyWhenIdle();
      }
      return true;
    case WM_CLOSE:
      closed_ = true;
      if (commands_.Running()) {
        ShowWindow(Handle(), SW_HIDE);
      } else {
        DestroyWindow(Handle());
      }
      return true;
    case WM_DESTROY:
      PostQuitMessage(0);
      return true;
    default:
      return false;
  }
}

void MainWindow::SetText(std::string_view field, std::string_view utf8_text) {
  const HWND control = Control(field);
  if (control == nullptr) return;
  SetWindowTextW(control, Wide(utf8_text).c_str());
  const common::ControlDescription* description = common::FindControl(field);
  if (description == nullptr) return;
  if (description->kind == common::ControlKind::kEdit) {
    // The field shows the beginning of a text longer than itself, not its end.
    SendMessageW(control, EM_SETSEL, 0, 0);
    SendMessageW(control, EM_SCROLLCARET, 0, 0);
  } else if (description->kind == common::ControlKind::kLabel ||
             description->kind == common::ControlKind::kStaticText) {
    FitLabel(control);
  }
}

void MainWindow::ShowPicture(std::span<const std::uint8_t> bitmap) {
  picture_.Show(bitmap);
}

void MainWindow::ShowMessage(std::string_view utf8_text) {
  PresentBox(Handle(), {BoxKind::kMessage, ApplicationTitle(), Wide(utf8_text)});
}

std::optional<std::string> MainWindow::ChooseSourceFile(const std::string& folder) {
  if (choose_file_) return choose_file_(folder);
  return RunOpenDialog(Handle(), folder);
}

bool MainWindow::AskCreateOrCancel(std::string_view utf8_text) {
  return PresentBox(Handle(), {BoxKind::kCreateOrCancel, ApplicationTitle(), Wide(utf8_text)}) ==
         IDOK;
}

void MainWindow::ShowErrorBox(std::string_view utf8_text) {
  PresentBox(Handle(), {BoxKind::kError, ApplicationTitle(), Wide(utf8_text)});
}

void MainWindow::ShowAboutBox() {
  win32::ShowAboutBox(Handle());
}

void MainWindow::CloseWindow() {
  PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void MainWindow::ShowStatusText(std::string_view utf8_text) {
  SendMessageW(StatusBar(), SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Wide(utf8_text).c_str()));
}

void MainWindow::ClearStatusText() {
  SendMessageW(StatusBar(), SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L""));
}

std::wstring MainWindow::StatusText() const {
  const auto length =
      static_cast<std::size_t>(LOWORD(SendMessageW(StatusBar(), SB_GETTEXTLENGTHW, 0, 0)));
  std::wstring text(length + 1, L'\0');
  SendMessageW(StatusBar(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return text;
}

// While a command waits, the window goes on handling input, painting and a close; commands
// asked for meanwhile are not started (the shared commands refuse them).
bool MainWindow::HandlePendingEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      closed_ = true;
      break;
    }
    if (!TranslateKeys(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return !closed_;
}

}  // namespace quorvane::ui::win32
