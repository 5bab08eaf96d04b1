// Opening files in the main window: as the command line and a dropped file do, and what the
// window shows of the file that was opened last. The program started with a file on a real
// display is tested in start_with_file_test.cpp.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <QtTest>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/conversion_state.h"
#include "environment/environ.h"
#include "platform/io_result.h"
#include "support/main_window_fixtures.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "support/version_text.h"
#include "ui/qt/command_line.h"
#include "ui/qt/sdimain.h"

using quorvane::testing::GoodMeasurement;
using quorvane::testing::MeasurementRecordBuilder;
using quorvane::testing::SmallBitmap;
using quorvane::testing::TempDrive;
using quorvane::ui::TSDIAppForm;

// Needed for the "arguments" column of TheCommandLine, whose values travel through a QVariant.
Q_DECLARE_METATYPE(std::vector<std::string>)

class MainWindowOpeningTest : public QObject {
  Q_OBJECT

 private:
  // Message boxes are handed to a function that only notes their text and returns, so no box waits
  // for an answer and a test can compare what would have been said. The window is active when this
  // returns without a failure.
  void Prepare(TSDIAppForm& form) {
    form.SetBoxPresenter([this](QMessageBox& box) { boxes_.push_back(box.text()); });
    QVERIFY(quorvane::testing::ShowAndActivate(form));
  }

  static QString Text(TSDIAppForm& form, const char* name) {
    return quorvane::testing::FieldText(form, name);
  }

  static bool ShowsAPicture(TSDIAppForm& form) {
    return !form.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull();
  }

  // Drops `urls` on the window's picture area; whether the window took the drop.
  static bool Drop(TSDIAppForm& form, const QList<QUrl>& urls) {
    // The events below keep only a pointer to this data, so it has to live until both have been
    // sent.
    QMimeData data;
    data.setUrls(urls);
    QWidget* target = form.findChild<QWidget*>(QStringLiteral("Image1"));
    // The events go to the window, not to the picture, so the point is converted to the window's
    // coordinates.
    const QPoint at = target->mapTo(&form, QPoint(10, 10));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // In a real drag, a window that refuses the entering drag never receives the drop, so no drop
    // event is sent after a refusal.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return drop.isAccepted();
  }

  // The texts of the boxes presented since init(), in order. init() runs before every test
  // function and every data row, so no test sees the boxes of another.
  std::vector<QString> boxes_;

 private slots:
  // Runs once, before the first test.
  void initTestCase() { quorvane::environment::EnvironStartup(); }
  void init() { boxes_.clear(); }

  void AConversionThatStopsShowsNothingOfTheFileBefore_data();
  void AConversionThatStopsShowsNothingOfTheFileBefore();
  void LongTextsShowTheirBeginning();
  void ADroppedFileOpensAsFileOpenWould();
  void TheCommandLine_data();
  void TheCommandLine();
  void HelpAndVersionNeedNoDisplay();
};

// Each row describes the second of two files opened in the same window: its picture, its mode, the
// fields it must leave empty though the first file filled them, whether a picture remains and
// which error is reported. The invalid picture is given with its length of 8 because its zero
// bytes would otherwise end the string after "XY".
void MainWindowOpeningTest::AConversionThatStopsShowsNothingOfTheFileBefore_data() {
  QTest::addColumn<QByteArray>("picture");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QStringList>("emptied");
  QTest::addColumn<bool>("picture_shown");
  QTest::addColumn<QString>("error");
  const QByteArray good(reinterpret_cast<const char*>(SmallBitmap().data()),
                        static_cast<qsizetype>(SmallBitmap().size()));
  // An invalid picture ends the conversion right after the path is shown.
  QTest::newRow("invalid picture")
      << QByteArray("XY\0\0\0\0\0\0", 8) << 2
      << QStringList{"StaticText4", "StaticText5", "StaticText6", "StaticText7", "StaticText8",
                     "StaticText9", "Label1",      "Label2",      "Edit1",       "Edit2",
                     "Edit3",       "Edit4",       "Edit5",       "Edit6",       "Edit7",
                     "Edit12",      "Edit13",      "Edit14",      "Edit15",      "Edit16",
                     "Edit17"}
      << false << "Bitmap image is not valid.";
  // Mode 5 writes neither Label1 nor Edit12 and Edit13.
  QTest::newRow("mode without its fields")
      << good << 5 << QStringList{"Label1", "Edit12", "Edit13"} << true << QString();
}

void MainWindowOpeningTest::AConversionThatStopsShowsNothingOfTheFileBefore() {
  QFETCH(QByteArray, picture);
  QFETCH(int, mode);
  QFETCH(QStringList, emptied);
  QFETCH(bool, picture_shown);
  QFETCH(QString, error);
  TempDrive drive;
  GoodMeasurement().WriteTo(drive.File("first.dat"));
  // Starts from the same good record as the first file and changes just the picture and the mode,
  // so any difference in the window comes from these two.
  MeasurementRecordBuilder second = GoodMeasurement();
  second.Picture(std::vector<std::uint8_t>(picture.begin(), picture.end()))
      .Mode(static_cast<std::uint8_t>(mode), 3);
  second.WriteTo(drive.File("second.dat"));
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  form.OpenFile(drive.File("first.dat"));
  QVERIFY(boxes_.empty());
  QVERIFY(ShowsAPicture(form));
  // The first file must have filled these fields, or finding them empty later would prove nothing.
  for (const QString& field : emptied)
    QVERIFY2(!Text(form, qPrintable(field)).isEmpty(), qPrintable(field));

  form.OpenFile(drive.File("second.dat"));

  // A row without an error expects no box at all, the other exactly one with this text.
  QCOMPARE(boxes_, error.isEmpty() ? std::vector<QString>{} : std::vector<QString>{error});
  // The path is that of the second file in both rows, even where the conversion stops right after
  // showing it.
  QCOMPARE(Text(form, "StaticText1"), QString::fromStdString(drive.File("second.dat")));
  for (const QString& field : emptied)
    QVERIFY2(Text(form, qPrintable(field)).isEmpty(), qPrintable(field));
  QCOMPARE(ShowsAPicture(form), picture_shown);
  // Fields that no conversion writes keep their design-time texts.
  QCOMPARE(Text(form, "StaticText2"), QStringLiteral("StaticText2"));
  QCOMPARE(Text(form, "Edit8"), QStringLiteral("Edit8"));
}

void MainWindowOpeningTest::LongTextsShowTheirBeginning() {
  TempDrive drive;
  GoodMeasurement().WriteTo(drive.File("s.dat"));
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);
  form.OpenFile(drive.File("s.dat"));
  auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit14"));
  QCOMPARE(edit->text(), QStringLiteral("Sample 24 of the long series"));
  // Makes sure that the text is really too long for the field. If it fitted, the field would not
  // scroll and the checks below would pass whatever the window did.
  QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width());
  // QLineEdit::setText() leaves the cursor at the end of the text, which scrolls a long text to
  // its last letters. The cursor must therefore have been put back to 0 in every edit field, not
  // just in the long one.
  for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
    QVERIFY2(field->cursorPosition() == 0, qPrintable(field->objectName()));
  }
  // The field is scrolled to its first letter, where its cursor stands.
  QVERIFY(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < edit->width() / 4);
}

void MainWindowOpeningTest::ADroppedFileOpensAsFileOpenWould() {
  TempDrive drive;
  GoodMeasurement().WriteTo(drive.File("dropped.dat"));
  GoodMeasurement().WriteTo(drive.File("other.dat"));
  const QUrl dropped = QUrl::fromLocalFile(QString::fromStdString(drive.File("dropped.dat")));
  const QUrl other = QUrl::fromLocalFile(QString::fromStdString(drive.File("other.dat")));
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form);

  // Two files at once are refused even though each could be opened by itself, and so is an address
  // that is not a local file. Both attempts come first, so the path checked afterwards can only
  // stem from the accepted drop.
  QVERIFY(!Drop(form, {dropped, other}));
  QVERIFY(!Drop(form, {QUrl(QStringLiteral("https://example.org/s.dat"))}));
  QVERIFY(Drop(form, {dropped}));
  // Polls for the path, so the test holds whether the file is opened during the drop or from the
  // event loop afterwards.
  QTRY_COMPARE(Text(form, "StaticText1"), QString::fromStdString(drive.File("dropped.dat")));
  QVERIFY(boxes_.empty());
  QCOMPARE(Text(form, "StaticText4"), QStringLiteral("x1=10  y1=30"));
  // The edit fields leave a drop to the window rather than taking the name as text.
  QVERIFY(!form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->acceptDrops());
}

// A row gives the arguments without the program's name and what must come back: an exit status, or
// a file to open, with the exact text for the two output streams.
void MainWindowOpeningTest::TheCommandLine_data() {
  QTest::addColumn<std::vector<std::string>>("arguments");
  QTest::addColumn<int>("status");  // -1: the window opens
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArray>("out");
  QTest::addColumn<QByteArray>("error");
  const QByteArray none;
  const QByteArray version = QByteArray::fromStdString(quorvane::testing::VersionText("quorvane"));
  QTest::newRow("nothing") << std::vector<std::string>{} << -1 << none << none << none;
  QTest::newRow("file") << std::vector<std::string>{"/data/s1.dat"} << -1
                        << QByteArray("/data/s1.dat") << none << none;
  // File names are bytes, and these two are not valid UTF-8. They must come through unchanged,
  // which a detour through QString would not ensure.
  QTest::newRow("file that is not UTF-8") << std::vector<std::string>{"/data/\xFF\xFE.dat"} << -1
                                          << QByteArray("/data/\xFF\xFE.dat") << none << none;
  // After "--" an argument is a file even if it begins with a dash; without it, "-x.dat" would
  // look like an option.
  QTest::newRow("dash file after --")
      << std::vector<std::string>{"--", "-x.dat"} << -1 << QByteArray("-x.dat") << none << none;
  // "-platform" takes the next argument as its value, so "offscreen" must not be taken for the
  // file, which would make "s.dat" a second one. "-reverse" stands alone.
  QTest::newRow("Qt's own options")
      << std::vector<std::string>{"-platform", "offscreen", "-reverse", "s.dat"} << -1
      << QByteArray("s.dat") << none << none;
  QTest::newRow("version") << std::vector<std::string>{"--version"} << 0 << none << version << none;
  // Status 2 goes with a message on the error stream and nothing on the output. The file named
  // after the bad option is not passed on.
  QTest::newRow("unknown long option")
      << std::vector<std::string>{"--x", "s.dat"} << 2 << none << none
      << QByteArray("quorvane: unknown option '--x'\nTry 'quorvane --help'.\n");
  QTest::newRow("unknown short option")
      << std::vector<std::string>{"-q"} << 2 << none << none
      << QByteArray("quorvane: unknown option '-q'\nTry 'quorvane --help'.\n");
  // The message names the first argument too many, not the file that was accepted before it.
  QTest::newRow("two files")
      << std::vector<std::string>{"a.dat", "b.dat"} << 2 << none << none
      << QByteArray("quorvane: unexpected argument 'b.dat'\nTry 'quorvane --help'.\n");
}

void MainWindowOpeningTest::TheCommandLine() {
  QFETCH(std::vector<std::string>, arguments);
  QFETCH(int, status);
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, out);
  QFETCH(QByteArray, error);
  std::ostringstream out_text;
  std::ostringstream error_text;
  // Both streams are handed in, so the messages can be compared here without starting a process.
  const quorvane::ui::StartRequest request =
      quorvane::ui::ReadCommandLine(arguments, out_text, error_text);
  // An absent status is turned into the table's -1, and below an absent file into an empty name,
  // so that each row can state plain values.
  QCOMPARE(request.exit_status.value_or(-1), status);
  QCOMPARE(QByteArray::fromStdString(request.file.value_or("")), file);
  QCOMPARE(QByteArray::fromStdString(out_text.str()), out);
  QCOMPARE(QByteArray::fromStdString(error_text.str()), error);
}

// help2man runs the program where there may be no display at all.
void MainWindowOpeningTest::HelpAndVersionNeedNoDisplay() {
  // With the xcb platform forced and no display to connect to, creating a QApplication would end
  // the program with an error. Exit status 0 therefore shows that these options are answered
  // before that point.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  for (const char* option : {"--help", "-h", "--version"}) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_WINDOW_PROGRAM), {QString::fromLatin1(option)});
    // False also when the program could not be started, so a wrong path fails here rather than at
    // the output.
    QVERIFY(program.waitForFinished(30'000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray shown = program.readAllStandardOutput();
    // The std::string makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    QVERIFY2(shown.startsWith(option == std::string("--version") ? "quorvane " : "Usage: quorvane"),
             shown.constData());
  }
}

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it is
// included below, where the class is already known.
QTEST_MAIN(MainWindowOpeningTest)
#include "main_window_opening_test.moc"
