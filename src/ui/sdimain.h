#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"
#include "ui/message_boxes.h"

class QFileDialog;
class QMimeData;
class QMenu;
class QLabel;
class QStatusBar;

namespace quorvane::ui {

class TAboutBox;

// The program's one main window: menu, toolbar, status bar, the picture area Image1 and
// the display fields the conversion writes. Every control carries its name as objectName,
// and its geometry is relative to the client area below the menu bar.
class TSDIAppForm : public QMainWindow, public conversion::ResultView {
  Q_OBJECT

 public:
  // Asks the user for a source file; the native path, or nothing when cancelled.
  using FileChooser = std::function<std::optional<std::string>()>;

  // The window converts in `context`, which outlives it: the program's one context, carried
  // from file to file.
  explicit TSDIAppForm(conversion::ConversionContext& context, QWidget* parent = nullptr);

  // The About box that Help > About shows; without one the command does nothing.
  void SetAboutBox(TAboutBox* about_box) { about_box_ = about_box; }
  // Replace OpenDialog (until a null chooser is set) and the modal message boxes, for tests.
  void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
  void SetBoxPresenter(BoxPresenter presenter) { present_box_ = std::move(presenter); }

  // The file dialogs are built on first use: Qt's own file dialog takes longer to build
  // than the rest of the window. No command shows SaveDialog.
  QFileDialog& OpenDialog();
  QFileDialog& SaveDialog();

  const QList<QIcon>& ImageList1() const { return image_list_; }
  QWidget* ClientArea() const { return client_; }

  // Opens and converts the file at this native path, as File > Open does with the file the
  // user chose; an error that ends the conversion is shown in the error box.
  void OpenFile(const std::string& native_path);
  // The file named on the command line: one that cannot be read is reported in one box with
  // the system's reason; any other is opened as OpenFile does.
  void OpenStartFile(const std::string& native_path);

  void SetText(std::string_view field, std::string_view utf8_text) override;
  void ShowPicture(std::span<const std::uint8_t> bitmap) override;
  void ShowMessage(std::string_view utf8_text) override;
  // While another conversion uses the ZOKA folder the status bar says so and the window
  // goes on handling events; closing it gives the wait up.
  void ShowWaiting(std::string_view utf8_text) override;
  bool KeepWaiting() override;

  void FileNew1Execute();
  void FileOpen1Execute();
  void FileSave1Execute();
  void FileExit1Execute();
  void HelpAbout1Execute();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void CreateClientArea();
  void CreateToolBar();
  void CreateControls();
  void CreateStatusBar();
  void CreateMainMenu();
  void AddMenuItem(QMenu* menu, const char* name, QAction* action);
  void SetTabOrder();
  void ConnectCommands();
  void PlaceWindow();
  void AcceptDroppedFiles();

  QAction* Action(const char* name) const;
  void RunCommand(void (TSDIAppForm::*handler)());
  void RunGuarded(const std::function<void()>& command);
  void ConvertAndShow(const std::string& native_path);
  bool RefuseConvertedRecord(const std::string& native_path);
  bool ZokaFoldersReady();
  void ClearWhatThisConversionDidNotShow();
  static std::optional<std::string> DroppedFile(const QMimeData* dropped);
  void ShowError(std::string_view utf8_message);
  std::optional<std::string> RunOpenDialog();

  conversion::ConversionContext& context_;
  QList<QIcon> image_list_;
  QObject* action_list_ = nullptr;
  QWidget* client_ = nullptr;
  QLabel* image_ = nullptr;
  QStatusBar* status_bar_ = nullptr;
  QFileDialog* open_dialog_ = nullptr;
  QFileDialog* save_dialog_ = nullptr;
  TAboutBox* about_box_ = nullptr;
  FileChooser choose_file_;
  BoxPresenter present_box_;
  // A command is running; commands asked for meanwhile (while it waits) are not started.
  bool command_running_ = false;
  bool closed_ = false;
  bool showed_waiting_ = false;
  // What the running conversion has shown, so that what it did not show can be cleared.
  QSet<QString> written_fields_;
  bool picture_shown_ = false;
};

}  // namespace quorvane::ui
