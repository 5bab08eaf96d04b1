#include "ui/qt/sdimain.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <utility>

#include "picture/bitmap_file.h"
#include "ui/common/window_actions.h"
#include "ui/common/window_layout.h"
#include "ui/qt/about.h"
#include "ui/qt/action_list.h"
#include "ui/qt/edit_actions.h"
#include "ui/qt/image_list.h"
#include "ui/qt/native_path.h"

namespace quorvane::ui {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TSDIAppForm::TSDIAppForm(conversion::ConversionContext& context, QWidget* parent)
    : QMainWindow(parent), commands_(context, *this), present_box_(ModalBoxPresenter()) {
  setObjectName(FromUtf8(common::kWindowName));
  setWindowTitle(FromUtf8(common::kWindowCaption));
  setWindowIcon(ProgramIconPicture());
  image_list_ = CreateImageList();
  CreateActions();
  CreateClientArea();
  CreateControls();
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
  QMap<QString, QMenu*> menus;
  for (const common::MenuEntry& entry : common::MainMenu()) {
    const QString name = FromUtf8(entry.name);
    if (entry.parent.empty()) {
      QMenu* menu = main_menu->addMenu(FromUtf8(entry.caption));
      menu->setObjectName(name);
      menu->menuAction()->setStatusTip(FromUtf8(entry.hint));
      // A hint belongs to the item under the pointer: it goes when the menu closes.
      connect(menu, &QMenu::aboutToHide, this, &TSDIAppForm::ClearStatusText);
      menus.insert(name, menu);
    } else if (entry.separator) {
      menus.value(FromUtf8(entry.parent))->addSeparator()->setObjectName(name);
    } else {
      AddMenuItem(menus.value(FromUtf8(entry.parent)), name, Action(entry.action));
    }
  }
}

// A menu item of its own name that shows and runs its action. The action itself, added to
// the window, answers the shortcut; the item only shows it, so that no key is taken twice.
void TSDIAppForm::AddMenuItem(QMenu* menu, const QString& name, QAction* action) {
  auto* item = new QAction(menu);
  item->setObjectName(name);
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
  dialog->setNameFilter(FromUtf8(common::kOpenDialogFilterName));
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
  using Handler = void (common::WindowCommands::*)();
  const std::pair<const char*, Handler> commands[] = {
      {"FileNew1", &common::WindowCommands::FileNew1Execute},
      {"FileOpen1", &common::WindowCommands::FileOpen1Execute},
      {"FileSave1", &common::WindowCommands::FileSave1Execute},
      {"FileSaveAs1", &common::WindowCommands::FileSave1Execute},
      {"FileExit1", &common::WindowCommands::FileExit1Execute},
      {"HelpAbout1", &common::WindowCommands::HelpAbout1Execute},
  };
  for (const auto& [name, handler] : commands) {
    // An init-capture: clang before version 16 cannot capture a structured binding.
    connect(Action(name), &QAction::triggered, this,
            [this, command = handler] { (commands_.*command)(); });
  }
  new StandardEditActions(*this, *Action("EditCut1"), *Action("EditCopy1"), *Action("EditPaste1"));
  auto* quit = new QShortcut(
      QKeySequence(QString::fromStdString(common::ShortcutText(common::kQuitShortcut)),
                   QKeySequence::PortableText),
      this);
  quit->setObjectName(QStringLiteral("QuitShortcut"));
  connect(quit, &QShortcut::activated, Action("FileExit1"), &QAction::trigger);
}

void TSDIAppForm::PlaceWindow() {
  // The layout fixes the client area; the frame around it belongs to the window manager.
  resize(client_->width(), client_->height() + menuBar()->sizeHint().height());
  move(common::kWindowFrame.left, common::kWindowFrame.top);
}

QAction* TSDIAppForm::Action(std::string_view name) const {
  return action_list_->findChild<QAction*>(FromUtf8(name));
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

// A tool button's hint goes when the pointer leaves it, also when a command it ran has kept
// the pointer's moves from it meanwhile.
bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Leave) ClearStatusText();
  return QMainWindow::eventFilter(watched, event);
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QMainWindow::closeEvent(event);
}

std::optional<std::string> TSDIAppForm::ChooseSourceFile(const std::string& folder) {
  if (!folder.empty()) OpenDialog().setDirectory(QString::fromUtf8(folder));
  return choose_file_ ? choose_file_() : RunOpenDialog();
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

bool TSDIAppForm::AskCreateOrCancel(std::string_view text) {
  QMessageBox box;
  return AskToCreateFolders(box, text, present_box_);
}

void TSDIAppForm::ShowErrorBox(std::string_view text) {
  QMessageBox box;
  PrepareErrorBox(box, text);
  present_box_(box);
}

void TSDIAppForm::ShowAboutBox() {
  if (about_box_) about_box_->exec();
}

void TSDIAppForm::CloseWindow() {
  close();
}

void TSDIAppForm::ShowStatusText(std::string_view text) {
  status_bar_->showMessage(FromUtf8(text));
}

void TSDIAppForm::ClearStatusText() {
  status_bar_->clearMessage();
}

// While another conversion uses the ZOKA folder the window goes on handling events; closing
// it gives the wait up.
bool TSDIAppForm::HandlePendingEvents() {
  QCoreApplication::processEvents();
  return !closed_;
}

void TSDIAppForm::SetText(std::string_view field, std::string_view utf8_text) {
  const QString name = FromUtf8(field);
  const QString text = FromUtf8(utf8_text);
  QWidget* control = client_->findChild<QWidget*>(name);
  Q_ASSERT_X(control, "SetText", "the conversion names a control the window does not have");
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
  if (bitmap.empty()) {
    image_->clear();
    return;
  }
  image_->setPixmap(QPixmap::fromImage(picture::DecodeBitmap(bitmap)));
}

void TSDIAppForm::ShowMessage(std::string_view utf8_text) {
  QMessageBox box;
  PrepareMessageBox(box, utf8_text);
  present_box_(box);
}

}  // namespace quorvane::ui
