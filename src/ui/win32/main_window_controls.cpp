// The main window's controls, menu and shortcuts, made from the window's description and
// scaled for the monitor's DPI.
#include <algorithm>

#include "ui/common/window_actions.h"
#include "ui/common/window_layout.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/image_list.h"
#include "ui/win32/main_window.h"
#include "ui/win32/wide_texts.h"

namespace quorvane::ui::win32 {
namespace {

constexpr int kControlIdBase = 1000;

int ControlId(const common::ControlDescription& description) {
  const auto controls = common::Controls();
  return kControlIdBase + static_cast<int>(&description - controls.data());
}

}  // namespace

void MainWindow::CreateControls() {
  for (const common::ControlDescription& description : common::Controls()) {
    const int id = ControlId(description);
    const HWND parent = description.parent.empty() ? Handle() : Control(description.parent);
    const RECT place = DpiScale(description.place, dpi_);
    const std::wstring text = Wide(description.text);
    HWND control = nullptr;
    switch (description.kind) {
      case common::ControlKind::kToolBar:
        CreateToolBar(description, id);
        continue;
      case common::ControlKind::kToolButton:
      case common::ControlKind::kToolSeparator:
        continue;  // buttons of ToolBar1, made with it
      case common::ControlKind::kPicture:
        picture_.Create(parent, place, id);
        control = picture_.Handle();
        break;
      case common::ControlKind::kLabel:
      case common::ControlKind::kStaticText:
        // Texts come from measurement files: an "&" in them shows as it is.
        // SS_NOTIFY: the pointer over the text reaches it, and with that its tooltip.
        control = CreateControl({.text = text,
                                 .style = SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY,
                                 .place = place,
                                 .parent = parent,
                                 .id = id});
        break;
      case common::ControlKind::kEdit:
        control = CreateControl({.class_name = L"Edit",
                                 .text = text,
                                 .style = WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
                                 .ex_style = WS_EX_CLIENTEDGE,
                                 .place = place,
                                 .parent = parent,
                                 .id = id});
        break;
      case common::ControlKind::kPanel:
        panel_.Create(parent, place, text, id);
        control = panel_.Handle();
        break;
      case common::ControlKind::kStatusBar:
        control = CreateControl({.class_name = STATUSCLASSNAMEW,
                                 .text = {},
                                 .style = CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                                 .place = place,
                                 .parent = parent,
                                 .id = id});
        // One panel across the whole bar, which shows the hints and the waiting text.
        {
          const int whole_width = -1;
          SendMessageW(control, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&whole_width));
        }
        break;
    }
    controls_.emplace(std::string(description.name), control);
  }
}

// ToolBar1 holds the two buttons and the separator from its indent of 5 pixels, and the
// three texts placed over its right part as its children. Not flat: its buttons' row starts
// 2 pixels below its top, where the layout has them.
void MainWindow::CreateToolBar(const common::ControlDescription& description, int id) {
  const HWND tool_bar = CreateControl(
      {.class_name = TOOLBARCLASSNAMEW,
       .text = {},
       .style = TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_TOP,
       .place = DpiScale(description.place, dpi_),
       .parent = Handle(),
       .id = id});
  SendMessageW(tool_bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  controls_.emplace(std::string(description.name), tool_bar);
}

// The buttons for a monitor of `dpi`, made again for each scale.
void MainWindow::FillToolBar(UINT dpi) {
  const HWND tool_bar = ToolBar();
  while (SendMessageW(tool_bar, TB_BUTTONCOUNT, 0, 0) > 0) {
    SendMessageW(tool_bar, TB_DELETEBUTTON, 0, 0);
  }
  SendMessageW(tool_bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(image_list_));
  const int image_side = DpiScale(16, dpi);
  SendMessageW(tool_bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(image_side, image_side));
  std::vector<TBBUTTON> buttons;
  for (const common::ControlDescription& item : common::Controls()) {
    if (item.parent != "ToolBar1") continue;
    TBBUTTON button{};
    if (item.kind == common::ControlKind::kToolButton) {
      button.iBitmap = common::FindAction(item.action)->image;
      button.idCommand = ActionId(item.action);
      button.fsState = TBSTATE_ENABLED;
      button.fsStyle = BTNS_BUTTON;
    } else if (item.kind == common::ControlKind::kToolSeparator) {
      button.iBitmap = DpiScale(item.place.width, dpi);
      button.fsStyle = BTNS_SEP;
    } else {
      continue;
    }
    buttons.push_back(button);
  }
  SendMessageW(tool_bar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  const common::ControlDescription& first = *common::FindControl("ToolButton1");
  SendMessageW(tool_bar, TB_SETBUTTONSIZE, 0,
               MAKELPARAM(DpiScale(first.place.width, dpi), DpiScale(first.place.height, dpi)));
  SendMessageW(tool_bar, TB_SETINDENT, static_cast<WPARAM>(DpiScale(first.place.left, dpi)), 0);
}

void MainWindow::CreateMainMenu() {
  menu_ = CreateMenu();
  std::map<std::string_view, HMENU> menus;
  for (const common::MenuEntry& entry : common::MainMenu()) {
    if (entry.parent.empty()) {
      const HMENU popup = CreatePopupMenu();
      menus.emplace(entry.name, popup);
      AppendMenuW(menu_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                  Wide(entry.caption).c_str());
      continue;
    }
    const HMENU popup = menus.at(entry.parent);
    if (entry.separator) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const common::ActionDescription& action = *common::FindAction(entry.action);
    std::wstring caption = Wide(action.caption);
    const std::string shortcut = common::ShortcutText(action.shortcut);
    if (!shortcut.empty()) caption += L"\t" + Wide(shortcut);
    AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(ActionId(action.name)), caption.c_str());
    if (action.image >= 0) {
      const HBITMAP picture = CreateImageBitmap(action.image, dpi_);
      menu_pictures_.push_back(picture);
      MENUITEMINFOW item{};
      item.cbSize = sizeof(item);
      item.fMask = MIIM_BITMAP;
      item.hbmpItem = picture;
      SetMenuItemInfoW(popup, static_cast<UINT>(ActionId(action.name)), FALSE, &item);
    }
  }
  SetMenu(Handle(), menu_);
}

// One tooltip control for every control of the client area; the texts are asked for when a
// tip shows, so an edit field's tip holds its text of that moment.
void MainWindow::CreateFieldTooltips() {
  field_tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  SendMessageW(field_tooltips_, TTM_SETMAXTIPWIDTH, 0, DpiScale(400, dpi_));
  for (const common::ControlDescription& item : common::Controls()) {
    const HWND control = Control(item.name);
    if (control == nullptr || item.kind == common::ControlKind::kToolBar) continue;
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(field_tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// The tip of the control under the pointer, as the window's description words it.
bool MainWindow::FillFieldTooltip(NMTTDISPINFOW& tip) {
  if (tip.hdr.hwndFrom != field_tooltips_) return false;
  const auto control = reinterpret_cast<HWND>(tip.hdr.idFrom);
  for (const common::ControlDescription& item : common::Controls()) {
    if (Control(item.name) != control) continue;
    wchar_t text[1024];
    const int length = GetWindowTextW(control, text, 1024);
    tooltip_text_ = Wide(common::ControlTooltip(
        item, Utf8(std::wstring_view(text, static_cast<std::size_t>(length < 0 ? 0 : length)))));
    tip.lpszText = tooltip_text_.data();
    return true;
  }
  return true;
}

void MainWindow::CreateAccelerators() {
  std::vector<ACCEL> keys;
  const auto add = [&keys](const common::Shortcut& shortcut, int id) {
    if (shortcut.key == 0) return;
    BYTE modifiers = FVIRTKEY;
    if (shortcut.control) modifiers |= FCONTROL;
    if (shortcut.shift) modifiers |= FSHIFT;
    if (shortcut.alt) modifiers |= FALT;
    keys.push_back(ACCEL{modifiers, static_cast<WORD>(shortcut.key), static_cast<WORD>(id)});
  };
  for (const common::ActionDescription& action : common::Actions()) {
    add(action.shortcut, ActionId(action.name));
  }
  add(common::kQuitShortcut, ActionId("FileExit1"));
  accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

// Every place, size, font and picture for a monitor of `dpi`.
void MainWindow::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  const HFONT old_font = font_;
  font_ = CreateScaledFont(Wide(common::kWindowFontName).c_str(), common::kWindowFontPixels, dpi);
  const HIMAGELIST old_images = image_list_;
  image_list_ = CreateImageList1(dpi);

  FillToolBar(dpi);

  for (const common::ControlDescription& item : common::Controls()) {
    if (item.kind == common::ControlKind::kToolButton ||
        item.kind == common::ControlKind::kToolSeparator) {
      continue;
    }
    const HWND control = Control(item.name);
    if (control == nullptr) continue;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    const RECT place = DpiScale(item.place, dpi);
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (fitted_labels_.contains(control)) FitLabel(control);
    InvalidateRect(control, nullptr, TRUE);
  }
  if (old_font != nullptr) DeleteObject(old_font);
  if (old_images != nullptr) ImageList_Destroy(old_images);
}

// A label grows or shrinks to its text's width, at its height, so that a long path or the
// date is not cut off.
void MainWindow::FitLabel(HWND label) {
  wchar_t text[1024];
  const int length = GetWindowTextW(label, text, 1024);
  const HDC dc = GetDC(label);
  const HGDIOBJ old_font = SelectObject(dc, font_);
  SIZE extent{0, 0};
  GetTextExtentPoint32W(dc, text, length, &extent);
  SelectObject(dc, old_font);
  ReleaseDC(label, dc);
  RECT place;
  GetWindowRect(label, &place);
  SetWindowPos(label, nullptr, 0, 0, extent.cx, place.bottom - place.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  fitted_labels_.insert(label);
}

HWND MainWindow::Control(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

int MainWindow::ActionId(std::string_view action) {
  const auto actions = common::Actions();
  const auto found = std::find_if(actions.begin(), actions.end(),
                                  [action](const auto& item) { return item.name == action; });
  return found == actions.end() ? 0 : kActionIdBase + static_cast<int>(found - actions.begin());
}

const common::ActionDescription* MainWindow::ActionOfId(int id) {
  const auto actions = common::Actions();
  const int index = id - kActionIdBase;
  if (index < 0 || index >= static_cast<int>(actions.size())) return nullptr;
  return &actions[static_cast<std::size_t>(index)];
}

}  // namespace quorvane::ui::win32
