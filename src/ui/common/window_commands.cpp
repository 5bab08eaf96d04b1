#include "ui/common/window_commands.h"

#include <exception>
#include <optional>

#include "conversion/convert_chosen_file.h"
#include "conversion/save_converted_file.h"
#include "conversion/zoka_folders.h"
#include "conversion/zoka_lock.h"
#include "platform/errors.h"
#include "platform/files/path_parts.h"
#include "platform/locale/text_encoding.h"
#include "ui/common/application_title.h"
#include "ui/common/window_layout.h"
#include "ui/common/window_texts.h"

namespace quorvane::ui::common {

WindowCommands::WindowCommands(conversion::ConversionContext& context, WindowShell& shell)
    : context_(context), shell_(shell), display_(*this) {}

void WindowCommands::FileNew1Execute() {}

void WindowCommands::FileOpen1Execute() {
  RunGuarded([this] {
    const std::optional<std::string> path = shell_.ChooseSourceFile(open_dialog_folder_);
    if (path) ConvertAndShow(*path);
  });
}

void WindowCommands::FileSave1Execute() {
  RunGuarded([this] { conversion::SaveConvertedFile(context_, display_); });
}

void WindowCommands::FileExit1Execute() {
  RunGuarded([this] { shell_.CloseWindow(); });
}

void WindowCommands::HelpAbout1Execute() {
  RunGuarded([this] { shell_.ShowAboutBox(); });
}

void WindowCommands::OpenFile(const std::string& native_path) {
  RunGuarded([this, &native_path] { ConvertAndShow(native_path); });
}

void WindowCommands::RunGuarded(const std::function<void()>& command) {
  if (running_) return;
  running_ = true;
  try {
    command();
  } catch (const EWaitAbandoned&) {
    // The window was closed while the command waited: there is no one left to tell.
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
  running_ = false;
  // The waiting text is over, and a hint shown when the command began belongs to the item
  // it came from, which its dialogs and boxes have since taken the pointer from.
  shell_.ClearStatusText();
}

void WindowCommands::ShowError(std::string_view message) {
  shell_.ShowErrorBox(ErrorBoxText(message));
}

// Without ZOKA and ZOKA/TEMP every conversion would end in messages about C:\ZOKA that do not
// name the real folder. The user is told which folder is missing and may have both made.
bool WindowCommands::ZokaFoldersReady() {
  const conversion::FixedFolders& folders = context_.Folders();
  const std::optional<conversion::MissingZokaFolder> missing =
      conversion::FindMissingZokaFolder(folders);
  if (!missing) return true;
  const std::string shown = platform::NativePathToUtf8(missing->path);
  if (!missing->unreachable_reason.empty()) {
    ShowError("Cannot reach the folder " + shown + ": " + missing->unreachable_reason);
    return false;
  }
  if (missing->exists_as_other) {
    ShowError(ZokaFolderIsOtherText(shown));
    return false;
  }
  if (!shell_.AskCreateOrCancel(
          CreateZokaFoldersQuestion(shown, platform::NativePathToUtf8(folders.Zoka()),
                                    platform::NativePathToUtf8(folders.ZokaTemp())))) {
    return false;
  }
  if (const std::optional<conversion::ZokaFolderFailure> failure =
          conversion::CreateZokaFolders(folders)) {
    ShowError(
        CannotCreateZokaFolderText(platform::NativePathToUtf8(failure->path), failure->reason));
    return false;
  }
  return true;
}

// The converted record keeps what a conversion does not overwrite, but the window must not
// show a field or the picture of an earlier file beside this file's path: whatever this
// conversion did not show is cleared, also when an error ended it part-way.
void WindowCommands::ConvertAndShow(const std::string& native_path) {
  // Also when the file is refused: the user looks in that folder for the right name.
  if (std::string folder = platform::SplitPath(native_path).folder; !folder.empty()) {
    open_dialog_folder_ = std::move(folder);
  }
  if (!ZokaFoldersReady()) return;
  written_fields_.clear();
  picture_shown_ = false;
  // Only a wait that the window's closing gave up passes out of this, with no one to show to.
  const conversion::ConversionOutcome outcome =
      conversion::ConvertChosenFile(context_, display_, native_path);
  switch (outcome.kind) {
    case conversion::ConversionOutcome::Kind::kRefused:
      // Nothing was opened: the window still shows the file opened before.
      ShowError(platform::NativePathToUtf8(native_path) + ": " + outcome.reason);
      return;
    case conversion::ConversionOutcome::Kind::kFailed:
      if (outcome.opened) ClearWhatThisConversionDidNotShow();
      if (outcome.error) ShowError(*outcome.error);
      return;
    case conversion::ConversionOutcome::Kind::kCompleted:
      ClearWhatThisConversionDidNotShow();
      return;
  }
}

void WindowCommands::ClearWhatThisConversionDidNotShow() {
  for (const std::string_view field : ConversionFields()) {
    if (!written_fields_.contains(field)) shell_.SetText(field, "");
  }
  if (!picture_shown_) shell_.ShowPicture({});
}

void WindowCommands::ConversionDisplay::SetText(std::string_view field, std::string_view text) {
  commands_.written_fields_.emplace(field);
  commands_.shell_.SetText(field, text);
}

void WindowCommands::ConversionDisplay::ShowPicture(std::span<const std::uint8_t> bitmap) {
  commands_.picture_shown_ = true;
  commands_.shell_.ShowPicture(bitmap);
}

void WindowCommands::ConversionDisplay::ShowMessage(std::string_view text) {
  commands_.shell_.ShowMessage(text);
}

void WindowCommands::ConversionDisplay::ShowWaiting(std::string_view text) {
  commands_.shell_.ShowStatusText(text);
}

bool WindowCommands::ConversionDisplay::KeepWaiting() {
  return commands_.shell_.HandlePendingEvents();
}

}  // namespace quorvane::ui::common
