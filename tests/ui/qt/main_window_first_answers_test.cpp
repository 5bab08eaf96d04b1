// What the window answers first: one box for a name it cannot open, an open dialog that
// starts where the user was, and a status bar whose hints go with the pointer.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "environment/environ.h"
#include "support/main_window_fixtures.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "ui/qt/sdimain.h"

using quorvane::testing::GoodMeasurement;
using quorvane::testing::TempDrive;
using quorvane::ui::TSDIAppForm;

namespace fs = std::filesystem;

class MainWindowFirstAnswersTest : public QObject {
  Q_OBJECT

 private:
  struct ShownBox {
    QString text;
    QMessageBox::Icon icon;
  };

  // A shown window whose dialog answers `chosen_` (noting the folder it starts in) and whose
  // boxes are recorded.
  void Prepare(TSDIAppForm& form) {
    form.SetFileChooser([this, &form] {
      dialog_folders_ << form.OpenDialog().directory().absolutePath();
      return chosen_;
    });
    form.SetBoxPresenter([this](QMessageBox& box) { boxes_.push_back({box.text(), box.icon()}); });
    QVERIFY(quorvane::testing::ShowAndActivate(form));
  }

  static QStatusBar* StatusBar(TSDIAppForm& form) {
    return form.findChild<QStatusBar*>(QStringLiteral("StatusBar"));
  }

  std::optional<std::string> chosen_;
  QStringList dialog_folders_;
  std::vector<ShownBox> boxes_;

 private slots:
  void initTestCase() { quorvane::environment::EnvironStartup(); }
  void init() {
    chosen_.reset();
    dialog_folders_.clear();
    boxes_.clear();
  }

  void AMistypedOrUnreadableNameGivesOneBox_data();
  void AMistypedOrUnreadableNameGivesOneBox();
  void TheOpenDialogStartsInTheFolderOfTheLastFile();
  void AHintGoesWhenThePointerLeavesTheButton();
  void AHintGoesWhenTheMenuCloses();
};

void MainWindowFirstAnswersTest::AMistypedOrUnreadableNameGivesOneBox_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reason");
  QTest::newRow("mistyped") << "sampel.dat"
                            << "No such file or directory";
  QTest::newRow("folder") << "a folder"
                          << "Is a directory";
}

// File > Open names the file and the system's reason once, as the command line does, and the
// window keeps showing the file opened before.
void MainWindowFirstAnswersTest::AMistypedOrUnreadableNameGivesOneBox() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  TempDrive drive;
  fs::create_directory(drive.File("a folder"));
  const std::string good = drive.File("sample.dat");
  GoodMeasurement().WriteTo(good);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  chosen_ = good;
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(boxes_.empty());

  const std::string path = drive.File(name.toStdString());
  chosen_ = path;
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);

  QCOMPARE(boxes_.size(), 1u);
  QCOMPARE(boxes_.front().text, QString::fromStdString(path) + ": " + reason + ".");
  QCOMPARE(boxes_.front().icon, QMessageBox::Critical);
  QCOMPARE(quorvane::testing::FieldText(form, "StaticText1"), QString::fromStdString(good));
  QCOMPARE(quorvane::testing::FieldText(form, "Edit14"),
           QStringLiteral("Sample 24 of the long series"));
}

// The dialog starts in the folder of the file named on the command line, then in that of the
// file chosen last, a name that did not open included.
void MainWindowFirstAnswersTest::TheOpenDialogStartsInTheFolderOfTheLastFile() {
  TempDrive drive;
  fs::create_directories(drive.File("first"));
  fs::create_directories(drive.File("second"));
  const std::string started_with = drive.File("first/s.dat");
  GoodMeasurement().WriteTo(started_with);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  form.OpenStartFile(started_with);
  chosen_ = drive.File("second/mistyped.dat");
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  chosen_.reset();
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);

  QCOMPARE(dialog_folders_, QStringList({QString::fromStdString(drive.File("first")),
                                         QString::fromStdString(drive.File("second"))}));
}

// Clicked, the Open button's hint stays while the conversion runs in its dialog and boxes;
// once the command is over and the pointer has left, the status bar is empty.
void MainWindowFirstAnswersTest::AHintGoesWhenThePointerLeavesTheButton() {
  TempDrive drive;
  chosen_ = drive.File("s.dat");
  GoodMeasurement().WriteTo(*chosen_);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  auto* open_button = form.findChild<QToolButton*>(QStringLiteral("ToolButton1"));
  QTest::mouseMove(open_button);
  QTRY_COMPARE(StatusBar(form)->currentMessage(), QStringLiteral("Open a file"));

  QTest::mouseClick(open_button, Qt::LeftButton);
  QCOMPARE(dialog_folders_.size(), 1);
  QCOMPARE(quorvane::testing::FieldText(form, "StaticText1"), QString::fromStdString(*chosen_));
  QCOMPARE(StatusBar(form)->currentMessage(), QString());

  // The hints go on as before: the button's shows again when the pointer comes back.
  QTest::mouseMove(form.findChild<QWidget*>(QStringLiteral("Edit1")));
  QTest::mouseMove(open_button);
  QTRY_COMPARE(StatusBar(form)->currentMessage(), QStringLiteral("Open a file"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(open_button, &leave);
  QCOMPARE(StatusBar(form)->currentMessage(), QString());
}

// An item's hint shows while the item is highlighted and goes with the menu, whether the
// menu was closed or its item ran.
void MainWindowFirstAnswersTest::AHintGoesWhenTheMenuCloses() {
  TempDrive drive;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  auto* file_menu = form.findChild<QMenu*>(QStringLiteral("File1"));
  auto* open_item = form.findChild<QAction*>(QStringLiteral("FileOpenItem"));
  const auto highlight_open = [&] {
    form.menuBar()->setActiveAction(file_menu->menuAction());
    QTRY_VERIFY(file_menu->isVisible());
    file_menu->setActiveAction(open_item);
    QTRY_COMPARE(StatusBar(form)->currentMessage(), QStringLiteral("Open a file"));
  };

  highlight_open();
  QTest::keyClick(file_menu, Qt::Key_Escape);
  QTest::keyClick(form.menuBar(), Qt::Key_Escape);
  QTRY_VERIFY(!file_menu->isVisible());
  QCOMPARE(StatusBar(form)->currentMessage(), QString());

  highlight_open();
  QTest::keyClick(file_menu, Qt::Key_Return);
  QTRY_COMPARE(dialog_folders_.size(), 1);
  QVERIFY(!file_menu->isVisible());
  QCOMPARE(StatusBar(form)->currentMessage(), QString());
}

QTEST_MAIN(MainWindowFirstAnswersTest)
#include "main_window_first_answers_test.moc"
