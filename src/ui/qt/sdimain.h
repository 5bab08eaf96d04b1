#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/conversion_context.h"
#include "ui/common/window_commands.h"
#include "ui/common/window_shell.h"
#include "ui/qt/message_boxes.h"

class QFileDialog;
class QMimeData;
class QMenu;
class QLabel;
class QStatusBar;

namespace quorvane::ui {

class TAboutBox;

// The program's one main window, drawn by Qt from the shared description of the window:
// menu, toolbar, status bar, the picture area Image1 and the display fields the conversion
// writes. Every control carries its name as objectName, and its geometry is relative to the
// client area below the menu bar. The commands are the shared ones; this window is their
// WindowShell.
class TSDIAppForm : public QMainWindow, public common::WindowShell {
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
  // OpenDialog is pointed at its starting folder before the chooser is asked.
  void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
  void SetBoxPresenter(BoxPresenter presenter) { present_box_ = std::move(presenter); }

  // The file dialogs are built on first use: Qt's own file dialog takes longer to build
  // than the rest of the window. No command shows SaveDialog.
  QFileDialog& OpenDialog();
  QFileDialog& SaveDialog();

  const QList<QIcon>& ImageList1() const { return image_list_; }
  QWidget* ClientArea() const { return client_; }

  // Opens and converts the file at this native path, as File > Open does with the file the
  // user chose; a file that cannot be read is reported in one box with the system's reason.
  void OpenFile(const std::string& native_path);
  // The file named on the command line, opened as OpenFile does.
  void OpenStartFile(const std::string& native_path) { OpenFile(native_path); }

  void SetText(std::string_view field, std::string_view utf8_text) override;
  void ShowPicture(std::span<const std::uint8_t> bitmap) override;
  void ShowMessage(std::string_view utf8_text) override;

  void FileNew1Execute() { commands_.FileNew1Execute(); }
  void FileOpen1Execute() { commands_.FileOpen1Execute(); }
  void FileSave1Execute() { commands_.FileSave1Execute(); }
  void FileExit1Execute() { commands_.FileExit1Execute(); }
  void HelpAbout1Execute() { commands_.HelpAbout1Execute(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // WindowShell
  std::optional<std::string> ChooseSourceFile(const std::string& folder) override;
  bool AskCreateOrCancel(std::string_view text) override;
  void ShowErrorBox(std::string_view text) override;
  void ShowAboutBox() override;
  void CloseWindow() override;
  void ShowStatusText(std::string_view text) override;
  void ClearStatusText() override;
  bool HandlePendingEvents() override;

  void CreateActions();
  void CreateClientArea();
  void CreateControls();
  void CreateMainMenu();
  void AddMenuItem(QMenu* menu, const QString& name, QAction* action);
  void SetTabOrder();
  void ConnectCommands();
  void PlaceWindow();
  void AcceptDroppedFiles();

  QAction* Action(std::string_view name) const;
  static std::optional<std::string> DroppedFile(const QMimeData* dropped);
  std::optional<std::string> RunOpenDialog();

  common::WindowCommands commands_;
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
  bool closed_ = false;
};

}  // namespace quorvane::ui
