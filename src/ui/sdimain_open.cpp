// Opening a file: from File > Open, from the command line and by dropping it on the window,
// and keeping what the window shows to the file that was opened last.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "conversion/converted_record_name.h"
#include "conversion/open_source_file.h"
#include "platform/readable_file.h"
#include "platform/text_encoding.h"
#include "platform/zoka_folders.h"
#include "ui/native_path.h"
#include "ui/sdimain.h"

namespace quorvane::ui {
namespace {

// The fields a conversion writes; the fields it never writes keep their design-time texts.
constexpr const char* kConversionFields[] = {
    "StaticText1", "StaticText4", "StaticText5", "StaticText6", "StaticText7", "StaticText8",
    "StaticText9", "Label1",      "Label2",      "Edit1",       "Edit2",       "Edit3",
    "Edit4",       "Edit5",       "Edit6",       "Edit7",       "Edit12",      "Edit13",
    "Edit14",      "Edit15",      "Edit16",      "Edit17"};

}  // namespace

void TSDIAppForm::OpenFile(const std::string& native_path) {
  RunGuarded([this, &native_path] { ConvertAndShow(native_path); });
}

// A file named on the command line that cannot be read would otherwise reach the user as
// several messages about the record; here it is one box with the system's reason.
void TSDIAppForm::OpenStartFile(const std::string& native_path) {
  if (const std::optional<std::string> reason = platform::WhyFileIsUnreadable(native_path)) {
    ShowError(platform::NativePathToUtf8(native_path) + ": " + *reason);
    return;
  }
  OpenFile(native_path);
}

// A converted record read as a measurement would show its new layout as parameters and save
// FILE.vxq.vxq; it is refused as the batch refuses it, and the window keeps what it shows.
bool TSDIAppForm::RefuseConvertedRecord(const std::string& native_path) {
  if (!conversion::IsConvertedRecordName(native_path)) return false;
  ShowError(platform::NativePathToUtf8(native_path) + ": " +
            std::string(conversion::kConvertedRecordRefusal));
  return true;
}

// Without ZOKA and ZOKA/TEMP every conversion would end in messages about C:\ZOKA that do not
// name the real folder. The user is told which folder is missing and may have both made.
bool TSDIAppForm::ZokaFoldersReady() {
  const platform::FixedFolders& folders = context_.Folders();
  const std::optional<platform::MissingZokaFolder> missing =
      platform::FindMissingZokaFolder(folders);
  if (!missing) return true;
  const std::string shown = platform::NativePathToUtf8(missing->path);
  if (!missing->unreachable_reason.empty()) {
    ShowError("Cannot reach the folder " + shown + ": " + missing->unreachable_reason);
    return false;
  }
  if (missing->exists_as_other) {
    ShowError(shown + " is not a folder; ZOKA and ZOKA/TEMP must be folders");
    return false;
  }
  QMessageBox box;
  if (!AskToCreateFolders(box, shown, platform::NativePathToUtf8(folders.Zoka()),
                          platform::NativePathToUtf8(folders.ZokaTemp()), present_box_)) {
    return false;
  }
  if (const std::optional<platform::ZokaFolderFailure> failure =
          platform::CreateZokaFolders(folders)) {
    ShowError("Cannot create folder " + platform::NativePathToUtf8(failure->path) + ": " +
              failure->reason);
    return false;
  }
  return true;
}

// The converted record keeps what a conversion does not overwrite, but the window must not
// show a field or the picture of an earlier file beside this file's path: whatever this
// conversion did not show is cleared, also when an error ended it part-way.
void TSDIAppForm::ConvertAndShow(const std::string& native_path) {
  if (RefuseConvertedRecord(native_path) || !ZokaFoldersReady()) return;
  written_fields_.clear();
  picture_shown_ = false;
  bool opened = false;
  try {
    opened = conversion::ConvertChosenFile(context_, *this, native_path);
  } catch (...) {
    ClearWhatThisConversionDidNotShow();
    throw;
  }
  // A refused path opened nothing: the window still shows the file opened before.
  if (opened) ClearWhatThisConversionDidNotShow();
}

void TSDIAppForm::ClearWhatThisConversionDidNotShow() {
  for (const char* field : kConversionFields) {
    if (!written_fields_.contains(QString::fromLatin1(field))) SetText(field, "");
  }
  if (!picture_shown_) image_->clear();
}

// Drops go to the window wherever they land: the edit fields would otherwise take a dropped
// file's name as text.
void TSDIAppForm::AcceptDroppedFiles() {
  setAcceptDrops(true);
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
}

// One local file is opened; anything else dropped is refused.
std::optional<std::string> TSDIAppForm::DroppedFile(const QMimeData* dropped) {
  if (dropped == nullptr || !dropped->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = dropped->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
  return NativePathOf(urls.first().toLocalFile());
}

void TSDIAppForm::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void TSDIAppForm::dropEvent(QDropEvent* event) {
  const std::optional<std::string> path = DroppedFile(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  // The drag source waits until the drop returns; the conversion and its boxes come after.
  QTimer::singleShot(0, this, [this, native_path = *path] { OpenFile(native_path); });
}

}  // namespace quorvane::ui
