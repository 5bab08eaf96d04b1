// What a new user meets first: converting without the ZOKA folders, opening a converted
// record, starting with a file that cannot be read, and the small things a desktop window
// does (tooltips of cut texts, Ctrl+Q, scrolling when the window is smaller than its fields).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "environment/environ.h"
#include "support/main_window_fixtures.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "ui/qt/sdimain.h"

using quorvane::testing::FieldText;
using quorvane::testing::GoodMeasurement;
using quorvane::testing::TempDrive;
using quorvane::ui::TSDIAppForm;

namespace fs = std::filesystem;

Q_DECLARE_METATYPE(TempDrive::Folders)

class MainWindowFirstUseTest : public QObject {
  Q_OBJECT

 private:
  struct ShownBox {
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
  };

  // A shown window whose boxes are recorded; a box with a button named `press` has it
  // pressed, any other box is closed as if by OK.
  void Prepare(TSDIAppForm& form, const QString& press = {}) {
    form.SetBoxPresenter([this, press](QMessageBox& box) {
      ShownBox shown{box.text(), box.icon(), {}};
      for (QAbstractButton* button : box.buttons()) {
        shown.buttons << button->text();
        if (button->text() == press) button->click();
      }
      boxes_.push_back(shown);
    });
    QVERIFY(quorvane::testing::ShowAndActivate(form));
  }

  std::vector<ShownBox> boxes_;

 private slots:
  void initTestCase() { quorvane::environment::EnvironStartup(); }
  void init() { boxes_.clear(); }

  void MissingFoldersAreNamedAndMadeOnRequest_data();
  void MissingFoldersAreNamedAndMadeOnRequest();
  void TheFolderBoxAnswersEnterAndEsc_data();
  void TheFolderBoxAnswersEnterAndEsc();
  void AFileInPlaceOfTheFolderIsReportedOnce();
  void AConvertedRecordIsRefused_data();
  void AConvertedRecordIsRefused();
  void AStartFileThatCannotBeReadIsReportedOnce_data();
  void AStartFileThatCannotBeReadIsReportedOnce();
  void EditFieldsShowTheirWholeTextAsTooltip();
  void CtrlQClosesTheWindow();
  void ASmallWindowScrollsToEveryField();
};

void MainWindowFirstUseTest::MissingFoldersAreNamedAndMadeOnRequest_data() {
  QTest::addColumn<TempDrive::Folders>("folders");
  QTest::addColumn<QString>("press");
  QTest::addColumn<QString>("missing");
  QTest::newRow("no folders, create") << TempDrive::Folders::kNone << "&Create"
                                      << "ZOKA";
  QTest::newRow("no TEMP, create") << TempDrive::Folders::kZokaOnly << "&Create"
                                   << "ZOKA/TEMP";
  QTest::newRow("no folders, cancel") << TempDrive::Folders::kNone << "Cancel"
                                      << "ZOKA";
  QTest::newRow("no TEMP, cancel") << TempDrive::Folders::kZokaOnly << "Cancel"
                                   << "ZOKA/TEMP";
}

// One box names the real folder instead of four about C:\ZOKA; the conversion runs only once
// both folders exist.
void MainWindowFirstUseTest::MissingFoldersAreNamedAndMadeOnRequest() {
  QFETCH(TempDrive::Folders, folders);
  QFETCH(QString, press);
  QFETCH(QString, missing);
  TempDrive drive(folders);
  const std::string source = drive.File("s1.dat");
  GoodMeasurement().WriteTo(source);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form, press);

  form.OpenFile(source);

  QVERIFY(!boxes_.empty());
  const ShownBox& box = boxes_.front();
  const QString real_folder = QString::fromStdString(drive.Root()) + "/" + missing;
  QVERIFY2(box.text.startsWith("The folder " + real_folder + " does not exist."),
           qPrintable(box.text));
  QVERIFY2(box.text.contains(QString::fromStdString(drive.Temp())), qPrintable(box.text));
  QCOMPARE(box.buttons, (QStringList{"&Create", "Cancel"}));
  const bool create = press == "&Create";
  // After Create the conversion runs as with the folders in place: no further box.
  QCOMPARE(boxes_.size(), 1u);
  QCOMPARE(fs::is_directory(drive.Temp()), create);
  QCOMPARE(fs::exists(drive.Zoka() + "/xxxx.BMP"), create);
  QCOMPARE(FieldText(form, "StaticText1"), create ? QString::fromStdString(source) : "StaticText1");
  QCOMPARE(FieldText(form, "Edit14"), create ? "Sample 24 of the long series" : "Edit14");
}

void MainWindowFirstUseTest::TheFolderBoxAnswersEnterAndEsc_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("created");
  QTest::newRow("Enter creates") << int(Qt::Key_Return) << true;
  QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << false;
}

void MainWindowFirstUseTest::TheFolderBoxAnswersEnterAndEsc() {
  QFETCH(int, key);
  QFETCH(bool, created);
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string source = drive.File("s1.dat");
  GoodMeasurement().WriteTo(source);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  QVERIFY(quorvane::testing::ShowAndActivate(form));
  bool pressed = false;
  quorvane::testing::PressKeyInNextModalBox(Qt::Key(key), pressed);
  form.OpenFile(source);
  QVERIFY(pressed);
  QVERIFY(!QApplication::activeModalWidget());
  QCOMPARE(fs::is_directory(drive.Temp()), created);
  QCOMPARE(FieldText(form, "StaticText1"),
           created ? QString::fromStdString(source) : "StaticText1");
}

void MainWindowFirstUseTest::AFileInPlaceOfTheFolderIsReportedOnce() {
  TempDrive drive(TempDrive::Folders::kZokaOnly);
  std::ofstream(drive.Temp()) << "not a folder";
  const std::string source = drive.File("s1.dat");
  GoodMeasurement().WriteTo(source);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form, "&Create");

  form.OpenFile(source);

  QCOMPARE(boxes_.size(), 1u);
  QCOMPARE(boxes_.front().text, QString::fromStdString(drive.Temp()) +
                                    " is not a folder; ZOKA and ZOKA/TEMP must be folders.");
  QCOMPARE(boxes_.front().icon, QMessageBox::Critical);
  QCOMPARE(FieldText(form, "StaticText1"), "StaticText1");
}

void MainWindowFirstUseTest::AConvertedRecordIsRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("converted") << "s1.dat.vxq";
  QTest::newRow("upper case") << "S1.DAT.VXQ";
}

// Opened after a measurement, the converted record changes nothing that the window shows,
// and no FILE.vxq.vxq appears.
void MainWindowFirstUseTest::AConvertedRecordIsRefused() {
  QFETCH(QString, name);
  TempDrive drive;
  const std::string measurement = drive.File("first.dat");
  GoodMeasurement().WriteTo(measurement);
  // A file of the measurement's size, so that only its name tells what it is.
  const std::string converted = drive.File(name.toStdString());
  GoodMeasurement().WriteTo(converted);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  form.OpenFile(measurement);
  QVERIFY(boxes_.empty());

  form.OpenFile(converted);

  QCOMPARE(boxes_.size(), 1u);
  QCOMPARE(boxes_.front().text, QString::fromStdString(converted) +
                                    ": already a converted record; not converted again.");
  QCOMPARE(boxes_.front().icon, QMessageBox::Critical);
  QCOMPARE(FieldText(form, "StaticText1"), QString::fromStdString(measurement));
  QVERIFY(!form.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
  form.findChild<QAction*>(QStringLiteral("FileSave1"))->trigger();
  QVERIFY(fs::exists(measurement + ".vxq"));
  QVERIFY(!fs::exists(converted + ".vxq"));
}

void MainWindowFirstUseTest::AStartFileThatCannotBeReadIsReportedOnce_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reason");
  QTest::newRow("missing") << "sampel.dat"
                           << "No such file or directory";
  QTest::newRow("folder") << "a folder"
                          << "Is a directory";
}

void MainWindowFirstUseTest::AStartFileThatCannotBeReadIsReportedOnce() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  TempDrive drive;
  fs::create_directory(drive.File("a folder"));
  const std::string path = drive.File(name.toStdString());
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);

  form.OpenStartFile(path);

  QCOMPARE(boxes_.size(), 1u);
  QCOMPARE(boxes_.front().text, QString::fromStdString(path) + ": " + reason + ".");
  QCOMPARE(FieldText(form, "StaticText1"), "StaticText1");
  QVERIFY(!fs::exists(drive.Zoka() + "/xxxx.BMP"));
}

// Each field's tooltip says what the field shows and from where in the record, then the
// field's whole text, which its width may cut.
void MainWindowFirstUseTest::EditFieldsShowTheirWholeTextAsTooltip() {
  TempDrive drive;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit14"));
  const QString shows = QStringLiteral("Edit14 shows the third short text (record: ShortText3)");
  QCOMPARE(edit->toolTip(), shows + "\n\nEdit14");

  const QString long_text = QStringLiteral("Sample 24 of the long series, second run");
  form.SetText("Edit14", long_text.toStdString());
  QVERIFY(edit->fontMetrics().horizontalAdvance(long_text) > edit->width());
  QCOMPARE(edit->toolTip(), shows + "\n\n" + long_text);

  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "typed");
  QCOMPARE(edit->toolTip(), shows + "\n\ntyped");
  form.SetText("Edit14", "");
  QCOMPARE(edit->toolTip(), shows);
  for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
    QVERIFY(field->toolTip().startsWith(field->objectName() + " shows "));
    QVERIFY(field->toolTip().endsWith(field->text()));
  }
  QCOMPARE(form.findChild<QLabel*>(QStringLiteral("StaticText9"))->toolTip(),
           "StaticText9 shows the number of spectrum points (record: LineCount)");
}

void MainWindowFirstUseTest::CtrlQClosesTheWindow() {
  TempDrive drive;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  QVERIFY(form.isVisible());
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!form.isVisible());
}

// Made smaller than its fields, the window scrolls: the fields keep their places, and the
// panel on the right can be brought into view.
void MainWindowFirstUseTest::ASmallWindowScrollsToEveryField() {
  TempDrive drive;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  auto* scroller = qobject_cast<QScrollArea*>(form.centralWidget());
  QVERIFY(scroller);
  QCOMPARE(scroller->widget(), form.ClientArea());
  // At its own size nothing scrolls.
  QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
  QCOMPARE(scroller->verticalScrollBar()->maximum(), 0);

  form.resize(640, 400);
  QTRY_VERIFY(scroller->horizontalScrollBar()->maximum() > 0);
  QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
  QCOMPARE(form.ClientArea()->size(), QSize(1024, 700));
  QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel1"));
  QVERIFY(panel->visibleRegion().isEmpty());
  scroller->ensureWidgetVisible(panel);
  QTRY_VERIFY(!panel->visibleRegion().isEmpty());
  QCOMPARE(panel->geometry(), QRect(904, 416, 78, 217));
}

QTEST_MAIN(MainWindowFirstUseTest)
#include "main_window_first_use_test.moc"
