#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "conversion/conversion_context.h"
#include "ui/common/window_shell.h"

namespace quorvane::ui::common {

// The main window's commands, written once for every toolkit: the toolkit's window routes
// its actions, its drops and its command-line file here and implements WindowShell.
//
// Every command runs guarded: an error that escapes it is shown in the error box (with the
// "." rule) and the window carries on; a wait for the ZOKA folder that the window's closing
// gave up ends the command silently. While a command runs (it may wait for the ZOKA folder
// and let the window handle events meanwhile), further commands are not started.
class WindowCommands {
 public:
  // Converts in `context`, which outlives this: the program's one context, carried from file
  // to file.
  WindowCommands(conversion::ConversionContext& context, WindowShell& shell);

  void FileNew1Execute();
  // Shows the open dialog in the folder of the last file opened in this run, and opens the
  // file chosen; cancelling changes nothing.
  void FileOpen1Execute();
  // Saves the converted record next to its source ("Saved in the same directory").
  void FileSave1Execute();
  void FileExit1Execute();
  void HelpAbout1Execute();

  // Opens and converts the file at this native path, as File > Open does with the file the
  // user chose (a dropped file, the file named on the command line):
  // - without ZOKA or ZOKA/TEMP, the user is asked whether to make them (Create/Cancel);
  // - a converted record and a file that cannot be read are refused in one error box,
  //   "PATH: reason", and the window keeps what it shows;
  // - otherwise the conversion fills the fields; what it did not show is cleared, also when
  //   an error ended it part-way, and the error is shown.
  void OpenFile(const std::string& native_path);

  // The folder the open dialog starts in: that of the last file opened in this run (or
  // named on the command line); empty before any. Kept for this run only.
  const std::string& OpenDialogFolder() const { return open_dialog_folder_; }

  // Whether a command is running (and waiting, if the toolkit is handling events).
  bool Running() const { return running_; }

  // Runs `command` guarded, as every command above runs; nothing when a command is running.
  void RunGuarded(const std::function<void()>& command);

 private:
  // The conversion's view of the window: forwards to the shell, notes what the conversion
  // wrote, and shows a wait for the ZOKA folder in the status bar.
  class ConversionDisplay : public conversion::ResultView {
   public:
    explicit ConversionDisplay(WindowCommands& commands) : commands_(commands) {}
    void SetText(std::string_view field, std::string_view text) override;
    void ShowPicture(std::span<const std::uint8_t> bitmap) override;
    void ShowMessage(std::string_view text) override;
    void ShowWaiting(std::string_view text) override;
    bool KeepWaiting() override;

   private:
    WindowCommands& commands_;
  };

  void ConvertAndShow(const std::string& native_path);
  bool ZokaFoldersReady();
  void ClearWhatThisConversionDidNotShow();
  void ShowError(std::string_view message);

  conversion::ConversionContext& context_;
  WindowShell& shell_;
  ConversionDisplay display_;
  std::string open_dialog_folder_;
  bool running_ = false;
  // What the running conversion has shown, so that what it did not show can be cleared.
  std::set<std::string, std::less<>> written_fields_;
  bool picture_shown_ = false;
};

}  // namespace quorvane::ui::common
