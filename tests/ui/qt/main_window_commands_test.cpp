// The main window's commands as a user runs them: open, save, exit, the message and error
// boxes, with the file dialog and the modal boxes replaced by doubles.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_state.h"
#include "environment/environ.h"
#include "platform/io_result.h"
#include "support/main_window_fixtures.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "ui/qt/application_title.h"
#include "ui/qt/sdimain.h"

using quorvane::testing::GoodMeasurement;
using quorvane::testing::MeasurementRecordBuilder;
using quorvane::testing::TempDrive;
using quorvane::ui::TSDIAppForm;

namespace {

// What a message or error box showed, taken instead of waiting for a user.
struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
};

}  // namespace

class MainWindowCommandsTest : public QObject {
  Q_OBJECT

 private:
  // A shown window whose dialog answers `chosen` and whose boxes are recorded.
  void Prepare(TSDIAppForm& form) {
    form.SetFileChooser([this] {
      ++dialogs_shown_;
      return chosen_;
    });
    form.SetBoxPresenter([this](QMessageBox& box) {
      QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      QCOMPARE(box.defaultButton(), box.button(QMessageBox::Ok));
      QCOMPARE(box.escapeButton(), box.button(QMessageBox::Ok));
      boxes_.push_back({box.windowTitle(), box.text(), box.icon()});
    });
    QVERIFY(quorvane::testing::ShowAndActivate(form));
  }

  static QString Text(TSDIAppForm& form, const char* name) {
    return quorvane::testing::FieldText(form, name);
  }

  static QImage Picture(TSDIAppForm& form) {
    return form.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
  }

  std::optional<std::string> chosen_;
  int dialogs_shown_ = 0;
  std::vector<ShownBox> boxes_;

 private slots:
  void initTestCase() {
    quorvane::environment::EnvironStartup();
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
  }
  void init() {
    chosen_.reset();
    dialogs_shown_ = 0;
    boxes_.clear();
  }

  void CancellingTheDialogAndNewChangeNothing();
  void OpeningAFileShowsItsPictureAndFields();
  void SaveWritesTheConvertedFileFromEveryEntry();
  void ABadPictureEndsTheCommandWithAnErrorBox();
  void AShortFileIsReportedAndTheProgramCarriesOn();
  void TheOpenDialogPassesOnTheChosenName();
  void ExitClosesTheWindow();
  void MessageBoxClosesOnEnterAndEsc_data();
  void MessageBoxClosesOnEnterAndEsc();
  void ApplicationTitleComesFromTheProgramFile_data();
  void ApplicationTitleComesFromTheProgramFile();
  void ErrorTextGainsAPeriodAfterLaterCharacters_data();
  void ErrorTextGainsAPeriodAfterLaterCharacters();
};

void MainWindowCommandsTest::CancellingTheDialogAndNewChangeNothing() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(dialogs_shown_, 1);
  QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(dialogs_shown_, 1);
  QVERIFY(boxes_.empty());
  for (const char* name : {"StaticText1", "Edit1", "Edit12", "Label1", "Label2"}) {
    QCOMPARE(Text(form, name), QString::fromLatin1(name));
  }
  QVERIFY(Picture(form).isNull());
}

void MainWindowCommandsTest::OpeningAFileShowsItsPictureAndFields() {
  TempDrive drive;
  const std::string source = drive.File("s1.dat");
  GoodMeasurement().WriteTo(source);
  chosen_ = source;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);

  QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("ToolButton1")), Qt::LeftButton);

  QCOMPARE(dialogs_shown_, 1);
  QVERIFY(boxes_.empty());
  const QImage picture = Picture(form);
  QCOMPARE(picture.size(), QSize(4, 3));
  QCOMPARE(picture.pixelColor(3, 2), QColor(0x80, 0x40, 0x20));
  const struct {
    const char* field;
    QString text;
  } expected[] = {
      {"StaticText1", QString::fromStdString(source)},
      {"StaticText4", "x1=10  y1=30"},
      {"StaticText5", "x2=20  y2=40"},
      {"Edit2", "0.0"},
      {"Edit1", "1"},
      {"Edit5", "2"},
      {"Edit7", "2"},
      {"Label1", "2/3"},
      {"Edit12", "1.5"},
      {"Edit13", "0"},
      {"Edit14", "Sample 24 of the long series"},
      {"Edit17", "s6"},
      {"StaticText8", " NAI"},
      {"StaticText9", "  3"},
      // Fields that nothing writes keep their design-time texts.
      {"StaticText2", "StaticText2"},
      {"StaticText3", "StaticText3"},
      {"Edit8", "Edit8"},
      {"Edit11", "Edit11"},
  };
  for (const auto& field : expected) {
    QVERIFY2(Text(form, field.field) == field.text, field.field);
  }
  QVERIFY(Text(form, "Label2").startsWith(QStringLiteral("Today is  ")));
  // A label sizes itself to a longer text instead of cutting it off.
  auto* path_label = form.findChild<QLabel*>(QStringLiteral("StaticText1"));
  QVERIFY(path_label->width() >= path_label->sizeHint().width());
}

void MainWindowCommandsTest::SaveWritesTheConvertedFileFromEveryEntry() {
  TempDrive drive;
  const std::string source = drive.File("s1.dat");
  const std::string target = source + ".vxq";
  GoodMeasurement().WriteTo(source);
  chosen_ = source;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(boxes_.empty());

  const std::function<void()> entries[] = {
      [&] { QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier); },
      [&] {
        QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("ToolButton2")),
                          Qt::LeftButton);
      },
      [&] { form.findChild<QAction*>(QStringLiteral("FileSaveAs1"))->trigger(); },
  };
  for (const auto& save : entries) {
    std::filesystem::remove(target);
    boxes_.clear();
    save();
    QVERIFY(std::filesystem::exists(target));
    QCOMPARE(std::filesystem::file_size(target), std::uintmax_t{3'564'928});
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].text, QStringLiteral("Saved in the same directory"));
    QCOMPARE(boxes_[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes_[0].title, QStringLiteral("Quorvane"));
  }
}

void MainWindowCommandsTest::ABadPictureEndsTheCommandWithAnErrorBox() {
  TempDrive drive;
  const std::string bad = drive.File("bad.dat");
  MeasurementRecordBuilder bad_picture = GoodMeasurement();
  bad_picture.Picture({'X', 'Y', 0, 0, 0, 0, 0, 0});
  bad_picture.WriteTo(bad);
  chosen_ = bad;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);

  form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();

  QCOMPARE(boxes_.size(), std::size_t{1});
  QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
  QCOMPARE(boxes_[0].title, QStringLiteral("Quorvane"));
  QCOMPARE(boxes_[0].text, QStringLiteral("Bitmap image is not valid."));
  // The conversion stopped at the picture: the path is shown, the parameters are not.
  QCOMPARE(Text(form, "StaticText1"), QString::fromStdString(bad));
  QCOMPARE(Text(form, "StaticText4"), QString());

  // The program carries on: the next file converts.
  const std::string good = drive.File("good.dat");
  GoodMeasurement().WriteTo(good);
  chosen_ = good;
  boxes_.clear();
  form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();
  QVERIFY(boxes_.empty());
  QCOMPARE(Text(form, "StaticText4"), QStringLiteral("x1=10  y1=30"));
}

void MainWindowCommandsTest::AShortFileIsReportedAndTheProgramCarriesOn() {
  TempDrive drive;
  const std::string short_file = drive.File("short.dat");
  MeasurementRecordBuilder().WriteTo(short_file, 0, 100);
  chosen_ = short_file;
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);

  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);

  QVERIFY(!boxes_.empty());
  QCOMPARE(boxes_[0].text, QStringLiteral("Too old file"));
  QCOMPARE(boxes_[0].icon, QMessageBox::NoIcon);
  QVERIFY(form.isVisible());

  const std::string good = drive.File("good.dat");
  GoodMeasurement().WriteTo(good);
  chosen_ = good;
  boxes_.clear();
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(boxes_.empty());
  QCOMPARE(Text(form, "StaticText1"), QString::fromStdString(good));
}

void MainWindowCommandsTest::TheOpenDialogPassesOnTheChosenName() {
  TempDrive drive;
  const std::string good = drive.File("good.dat");
  GoodMeasurement().WriteTo(good);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  form.SetFileChooser(nullptr);
  QVERIFY(!form.findChild<QFileDialog*>());
  // Answers the dialog once it is up: cancels it, or types `name` and confirms.
  const auto answer = [&form](std::optional<std::string> name) {
    bool was_modal = false;
    QTimer::singleShot(0, [&form, &was_modal, name] {
      QFileDialog& dialog = form.OpenDialog();
      was_modal = QApplication::activeModalWidget() == &dialog;
      // The name is typed into the dialog's file name field and confirmed with Enter.
      auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name || !typed) return dialog.reject();
      typed->setText(QString::fromStdString(*name));
      QTest::keyClick(typed, Qt::Key_Return);
    });
    form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();
    QVERIFY(was_modal);
    QVERIFY(!form.OpenDialog().isVisible());
  };

  answer(std::nullopt);
  QVERIFY(boxes_.empty());
  QCOMPARE(Text(form, "StaticText1"), QStringLiteral("StaticText1"));

  answer(good);
  QVERIFY(boxes_.empty());
  QCOMPARE(Text(form, "StaticText1"), QString::fromStdString(good));

  // A typed name of a missing file is not refused by the dialog: the conversion reports it.
  answer(drive.File("missing.dat"));
  QVERIFY(!boxes_.empty());
}

void MainWindowCommandsTest::ExitClosesTheWindow() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  form.findChild<QAction*>(QStringLiteral("FileExit1"))->trigger();
  QVERIFY(!form.isVisible());
}

void MainWindowCommandsTest::MessageBoxClosesOnEnterAndEsc_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void MainWindowCommandsTest::MessageBoxClosesOnEnterAndEsc() {
  QFETCH(int, key);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  QVERIFY(quorvane::testing::ShowAndActivate(form));
  bool pressed = false;
  quorvane::testing::PressKeyInNextModalBox(Qt::Key(key), pressed);
  form.ShowMessage("A longer text that the box wraps rather than widening beyond reason");
  QVERIFY(pressed);
  QVERIFY(!QApplication::activeModalWidget());
}

void MainWindowCommandsTest::ApplicationTitleComesFromTheProgramFile_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("title");
  QTest::newRow("plain") << "/usr/bin/quorvane"
                         << "quorvane";
  QTest::newRow("upper case") << "C:/Tools/SDIAPP.EXE"
                              << "Sdiapp";
  QTest::newRow("first dot") << "/opt/My.Tool.exe"
                             << "My";
  QTest::newRow("leading dot") << "/opt/.hidden"
                               << "";
  QTest::newRow("no folder") << "QUORVANE"
                             << "Quorvane";
}

void MainWindowCommandsTest::ApplicationTitleComesFromTheProgramFile() {
  QFETCH(QString, program);
  QFETCH(QString, title);
  QCOMPARE(quorvane::ui::ApplicationTitle(program), title);
}

void MainWindowCommandsTest::ErrorTextGainsAPeriodAfterLaterCharacters_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");
  QTest::newRow("letter") << QByteArray("File not found") << QByteArray("File not found.");
  QTest::newRow("period") << QByteArray("Disk full.") << QByteArray("Disk full.");
  QTest::newRow("hyphen sorts before") << QByteArray("abc-") << QByteArray("abc-");
  QTest::newRow("blank") << QByteArray("File access denied ") << QByteArray("File access denied ");
  QTest::newRow("slash sorts after") << QByteArray("a/") << QByteArray("a/.");
  QTest::newRow("digit") << QByteArray("I/O error 32") << QByteArray("I/O error 32.");
  QTest::newRow("quote") << QByteArray("\"x\"") << QByteArray("\"x\"");
  QTest::newRow("non-ASCII byte") << QByteArray("Gr\xc3\xbc\xc3\x9f")
                                  << QByteArray("Gr\xc3\xbc\xc3\x9f.");
  QTest::newRow("empty") << QByteArray() << QByteArray();
}

void MainWindowCommandsTest::ErrorTextGainsAPeriodAfterLaterCharacters() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  QCOMPARE(QByteArray::fromStdString(quorvane::ui::ErrorBoxText(message.toStdString())), shown);
}

QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
