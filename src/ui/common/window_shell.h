#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/result_view.h"

namespace quorvane::ui::common {

// What a toolkit's main window does for the commands of WindowCommands. Besides the fields,
// the picture and the message box of ResultView (SetText, ShowPicture, ShowMessage), which
// the conversion writes through WindowCommands, it asks the user, shows the boxes and keeps
// itself responsive while a command waits. Texts are UTF-8, paths native. ShowPicture with
// no bytes clears the picture area.
class WindowShell : public conversion::ResultView {
 public:
  // The open dialog ("All Files (*.*)", no check that a typed name exists), starting in
  // `folder` (empty: wherever the toolkit starts). The chosen file's native path, or nothing
  // when the user cancelled.
  virtual std::optional<std::string> ChooseSourceFile(const std::string& folder) = 0;
  // A question box with the buttons Create (Enter) and Cancel (Esc); true for Create.
  virtual bool AskCreateOrCancel(std::string_view text) = 0;
  // The box for an error that ended a command: error icon, the application title as caption,
  // OK for Enter and Esc. `text` is shown as given (the "." rule has been applied).
  virtual void ShowErrorBox(std::string_view text) = 0;
  // Help > About: the About box, modally.
  virtual void ShowAboutBox() = 0;
  // File > Exit: closes the main window, which ends the program.
  virtual void CloseWindow() = 0;
  // The status bar's one panel: a text that stays until cleared, and clearing it.
  virtual void ShowStatusText(std::string_view text) = 0;
  virtual void ClearStatusText() = 0;
  // Handles the events that are waiting (input, painting, a close) and returns at once;
  // false once the window has been closed. Called while a command waits, so that the window
  // stays responsive and can be closed; commands asked for meanwhile are not started. A
  // window closed here keeps its object until the command has returned.
  virtual bool HandlePendingEvents() = 0;
};

}  // namespace quorvane::ui::common
