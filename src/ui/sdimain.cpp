#include "ui/sdimain.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <exception>
#include <utility>

#include "conversion/convert_chosen_file.h"
#include "conversion/save_converted_file.h"
#include "picture/bitmap_file.h"
#include "platform/errors.h"
#include "platform/exception.h"
#include "ui/about.h"
#include "ui/action_list.h"
#include "ui/edit_actions.h"
#include "ui/image_list.h"
#include "ui/native_path.h"

namespace quorvane::ui {

TSDIAppForm::TSDIAppForm(conversion::ConversionContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), present_box_(ModalBoxPresenter()) {
  setObjectName(QStringLiteral("SDIAppForm"));
  setWindowTitle(QStringLiteral("SDI Application"));
  setWindowIcon(ProgramIconPicture());
  image_list_ = CreateImageList();
  CreateActions();
  CreateClientArea();
  CreateToolBar();
  CreateControls();
  CreateStatusBar();
  CreateMainMenu();
  SetTabOrder();
  ConnectCommands();
  AcceptDroppedFiles();
  PlaceWindow();
}

void TSDIAppForm::CreateActions() {
  action_list_ = new QObject(this);
  action_list_->setObjectName(QStringLiteral("ActionList1"));
  CreateActionList(*action_list_, image_list_);
  // Every action's shortcut works while the window is active, in a menu or not.
  for (QAction* action : action_list_->findChildren<QAction*>()) addAction(action);
}

void TSDIAppForm::CreateMainMenu() {
  QMenuBar* main_menu = menuBar();
  main_menu->setObjectName(QStringLiteral("MainMenu1"));

  QMenu* file = main_menu->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  file->menuAction()->setStatusTip(QStringLiteral("File related commands"));
  AddMenuItem(file, "FileOpenItem", Action("FileOpen1"));
  AddMenuItem(file, "FileSaveItem", Action("FileSave1"));
  file->addSeparator()->setObjectName(QStringLiteral("N1"));
  AddMenuItem(file, "FileExitItem", Action("FileExit1"));

  QMenu* help = main_menu->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  help->menuAction()->setStatusTip(QStringLiteral("Help topics"));
  AddMenuItem(help, "HelpAboutItem", Action("HelpAbout1"));
}

// A menu item of its own name that shows and runs its action. The action itself, added to
// the window, answers the shortcut; the item only shows it, so that no key is taken twice.
void TSDIAppForm::AddMenuItem(QMenu* menu, const char* name, QAction* action) {
  auto* item = new QAction(menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcutContext(Qt::WidgetShortcut);
  const auto follow_action = [item, action] {
    item->setText(action->text());
    item->setIcon(action->icon());
    item->setToolTip(action->toolTip());
    item->setStatusTip(action->statusTip());
    item->setShortcut(action->shortcut());
    item->setEnabled(action->isEnabled());
    item->setProperty("action", action->objectName());
  };
  follow_action();
  connect(action, &QAction::changed, item, follow_action);
  connect(item, &QAction::triggered, action, &QAction::trigger);
  menu->addAction(item);
}

namespace {

// The one filter "All Files (*.*)" is meant to list every file. Here "*.*" would hide names
// without a dot, so the dialog's own list is told to match every name; that list exists
// only in Qt's own dialog, which is therefore always used.
QFileDialog* MakeAllFilesDialog(QWidget* parent, const char* name) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilter(QStringLiteral("All Files (*.*)"));
  if (auto* listing = dialog->findChild<QFileSystemModel*>()) listing->setNameFilters({});
  return dialog;
}

}  // namespace

QFileDialog& TSDIAppForm::OpenDialog() {
  if (!open_dialog_) {
    open_dialog_ = MakeAllFilesDialog(this, "OpenDialog");
    open_dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile rather than ExistingFile: a typed name of a missing file is passed on, and the
    // conversion reports it.
    open_dialog_->setFileMode(QFileDialog::AnyFile);
  }
  return *open_dialog_;
}

QFileDialog& TSDIAppForm::SaveDialog() {
  if (!save_dialog_) {
    save_dialog_ = MakeAllFilesDialog(this, "SaveDialog");
    save_dialog_->setAcceptMode(QFileDialog::AcceptSave);
  }
  return *save_dialog_;
}

void TSDIAppForm::ConnectCommands() {
  using Handler = void (TSDIAppForm::*)();
  const std::pair<const char*, Handler> commands[] = {
      {"FileNew1", &TSDIAppForm::FileNew1Execute},
      {"FileOpen1", &TSDIAppForm::FileOpen1Execute},
      {"FileSave1", &TSDIAppForm::FileSave1Execute},
      {"FileSaveAs1", &TSDIAppForm::FileSave1Execute},
      {"FileExit1", &TSDIAppForm::FileExit1Execute},
      {"HelpAbout1", &TSDIAppForm::HelpAbout1Execute},
  };
  for (const auto& [name, handler] : commands) {
    // An init-capture: clang before version 16 cannot capture a structured binding.
    connect(Action(name), &QAction::triggered, this,
            [this, command = handler] { RunCommand(command); });
  }
  new StandardEditActions(*this, *Action("EditCut1"), *Action("EditCopy1"), *Action("EditPaste1"));
  // Ctrl+Q quits as on every desktop; Exit itself keeps no shortcut of its own.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  quit->setObjectName(QStringLiteral("QuitShortcut"));
  connect(quit, &QShortcut::activated, Action("FileExit1"), &QAction::trigger);
}

void TSDIAppForm::PlaceWindow() {
  // The layout fixes the client area; the frame around it belongs to the window manager.
  resize(client_->width(), client_->height() + menuBar()->sizeHint().height());
  move(-4, -4);
}

QAction* TSDIAppForm::Action(const char* name) const {
  return action_list_->findChild<QAction*>(QString::fromLatin1(name));
}

// An error that escaped a slot would cross Qt's event loop, which Qt does not allow; every
// command therefore runs here, and an error ends only the command that raised it.
void TSDIAppForm::RunCommand(void (TSDIAppForm::*handler)()) {
  RunGuarded([this, handler] { (this->*handler)(); });
}

void TSDIAppForm::RunGuarded(const std::function<void()>& command) {
  if (command_running_) return;
  const QScopedValueRollback running(command_running_, true);
  try {
    command();
  } catch (const EWaitAbandoned&) {
    // The window was closed while the command waited: there is no one left to tell.
  } catch (const quorvane::Exception& error) {
    ShowError(error.Message());
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
  if (showed_waiting_) status_bar_->clearMessage();
  showed_waiting_ = false;
}

void TSDIAppForm::ShowError(std::string_view utf8_message) {
  QMessageBox box;
  PrepareErrorBox(box, utf8_message);
  present_box_(box);
}

bool TSDIAppForm::event(QEvent* event) {
  // Status tips of hovered buttons and menus arrive here; the status bar is a control of
  // the client area rather than the main window's own, so they are passed to it.
  if (event->type() == QEvent::StatusTip) {
    status_bar_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QMainWindow::closeEvent(event);
}

void TSDIAppForm::FileNew1Execute() {}

void TSDIAppForm::FileOpen1Execute() {
  const std::optional<std::string> path = choose_file_ ? choose_file_() : RunOpenDialog();
  if (!path) return;
  ConvertAndShow(*path);
}

void TSDIAppForm::FileSave1Execute() {
  conversion::SaveConvertedFile(context_, *this);
}

void TSDIAppForm::FileExit1Execute() {
  close();
}

void TSDIAppForm::HelpAbout1Execute() {
  if (about_box_) about_box_->exec();
}

std::optional<std::string> TSDIAppForm::RunOpenDialog() {
  const int result = OpenDialog().exec();
  // The file name's completion list can outlive the dialog when Enter accepts a typed name,
  // and would then keep the keyboard from the window.
  for (auto* completer : OpenDialog().findChildren<QCompleter*>()) {
    if (completer->popup() != nullptr) completer->popup()->hide();
  }
  if (result != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = OpenDialog().selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return NativePathOf(chosen.first());
}

void TSDIAppForm::SetText(std::string_view field, std::string_view utf8_text) {
  const QString name = QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
  const QString text =
      QString::fromUtf8(utf8_text.data(), static_cast<qsizetype>(utf8_text.size()));
  QWidget* control = client_->findChild<QWidget*>(name);
  Q_ASSERT_X(control, "SetText", "the conversion names a control the window does not have");
  written_fields_.insert(name);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
    // The field shows the beginning of a text longer than itself, not its end.
    edit->setCursorPosition(0);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
    // Labels grow or shrink to their text, so a long path or the date is not cut off.
    if (label->property("autoSize").toBool()) {
      label->resize(label->sizeHint().width(), label->height());
    }
  }
}

void TSDIAppForm::ShowPicture(std::span<const std::uint8_t> bitmap) {
  image_->setPixmap(QPixmap::fromImage(picture::DecodeBitmap(bitmap)));
  picture_shown_ = true;
}

void TSDIAppForm::ShowWaiting(std::string_view utf8_text) {
  showed_waiting_ = true;
  status_bar_->showMessage(
      QString::fromUtf8(utf8_text.data(), static_cast<qsizetype>(utf8_text.size())));
}

bool TSDIAppForm::KeepWaiting() {
  QCoreApplication::processEvents();
  return !closed_;
}

void TSDIAppForm::ShowMessage(std::string_view utf8_text) {
  QMessageBox box;
  PrepareMessageBox(box, utf8_text);
  present_box_(box);
}

}  // namespace quorvane::ui
