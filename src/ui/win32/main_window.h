#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_context.h"
#include "ui/common/window_actions.h"
#include "ui/common/window_commands.h"
#include "ui/common/window_layout.h"
#include "ui/common/window_shell.h"
#include "ui/win32/child_windows.h"
#include "ui/win32/window_base.h"

namespace quorvane::ui::win32 {

// SDIAppForm on Windows: the menu, the toolbar with its buttons and texts, the picture area,
// the fields and the status bar, made of the system's controls at the places the window's
// description gives at 96 DPI, scaled for the monitor. The commands are the shared ones; this
// window shows what they ask for.
class MainWindow : public WindowBase, public common::WindowShell {
 public:
  static constexpr const wchar_t* kClassName = L"TSDIAppForm";
  // Command identifiers of the actions: this plus the action's index in the action list.
  static constexpr int kActionIdBase = 40000;

  explicit MainWindow(conversion::ConversionContext& context);
  ~MainWindow() override;

  // Makes the window with all its controls, not yet shown. False when the system refused.
  bool Create();

  // The program's message loop gives each message here first: the shortcuts (the accelerator
  // table) and Tab between the fields. True when the message was handled.
  bool TranslateKeys(MSG& message);

  // Opens and converts this file once the message loop runs (the command line's file, or a
  // dropped one), so that the window is up behind any box the file causes.
  void OpenFileLater(const std::string& native_path);

  // Runs the action of this name as its shortcut, menu item or button does.
  void RunAction(std::string_view action);

  common::WindowCommands& Commands() { return commands_; }
  HWND Control(std::string_view name) const;
  HWND ToolBar() const { return Control("ToolBar1"); }
  HWND StatusBar() const { return Control("StatusBar"); }
  HMENU Menu() const { return menu_; }
  // The tooltips of the fields and texts: what each shows, and an edit field's whole text.
  HWND FieldTooltips() const { return field_tooltips_; }
  HACCEL Accelerators() const { return accelerators_; }
  HIMAGELIST ImageList1() const { return image_list_; }
  const PictureArea& Image1() const { return picture_; }
  UINT Dpi() const { return dpi_; }
  // The command identifier of an action (menu items, buttons and shortcuts send it).
  static int ActionId(std::string_view action);
  // The action of a command identifier; nullptr for none.
  static const common::ActionDescription* ActionOfId(int id);
  // The status bar's text.
  std::wstring StatusText() const;

  // Replaces the open dialog, for tests: given the folder it would start in.
  using FileChooser = std::function<std::optional<std::string>(const std::string& folder)>;
  void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }

  // WindowShell
  void SetText(std::string_view field, std::string_view utf8_text) override;
  void ShowPicture(std::span<const std::uint8_t> bitmap) override;
  void ShowMessage(std::string_view utf8_text) override;
  std::optional<std::string> ChooseSourceFile(const std::string& folder) override;
  bool AskCreateOrCancel(std::string_view utf8_text) override;
  void ShowErrorBox(std::string_view utf8_text) override;
  void ShowAboutBox() override;
  void CloseWindow() override;
  void ShowStatusText(std::string_view utf8_text) override;
  void ClearStatusText() override;
  bool HandlePendingEvents() override;

 protected:
  void OnCreate() override;
  void OnCommand(int id, int code, HWND control) override;
  LRESULT OnNotify(const NMHDR& header) override;
  void OnDropFiles(HDROP drop) override;
  void OnDpiChanged(UINT dpi, const RECT& suggested) override;
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void CreateToolBar(const common::ControlDescription& description, int id);
  void FillToolBar(UINT dpi);
  void CreateControls();
  void CreateMainMenu();
  void CreateFieldTooltips();
  bool FillFieldTooltip(NMTTDISPINFOW& tip);
  void CreateAccelerators();
  void ApplyDpi(UINT dpi);
  void FitLabel(HWND label);
  void ShowMenuHint(WPARAM wparam, LPARAM lparam);
  void ShowHint(std::string_view hint);
  void RunEditAction(std::string_view action);
  void DestroyWhenIdle();
  HWND FocusedEdit() const;

  common::WindowCommands commands_;
  UINT dpi_ = 96;
  HFONT font_ = nullptr;
  HIMAGELIST image_list_ = nullptr;
  HMENU menu_ = nullptr;
  HWND field_tooltips_ = nullptr;
  // The text of the tooltip that shows; it must outlive the notification that asked for it.
  std::wstring tooltip_text_;
  std::vector<HBITMAP> menu_pictures_;
  HACCEL accelerators_ = nullptr;
  PictureArea picture_;
  Panel panel_;
  std::map<std::string, HWND, std::less<>> controls_;
  // Labels that have been fitted to a text the conversion wrote.
  std::set<HWND> fitted_labels_;
  // The field that had the focus when the window was last deactivated.
  HWND last_focus_ = nullptr;
  std::deque<std::string> files_to_open_;
  FileChooser choose_file_;
  bool closed_ = false;
};

}  // namespace quorvane::ui::win32
