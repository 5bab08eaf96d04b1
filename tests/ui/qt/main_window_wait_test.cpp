// The main window while another conversion holds the ZOKA folder: it says so in the status
// bar, goes on handling events, starts no second command, and gives the wait up when closed.

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <optional>
#include <string>

#include "conversion/conversion_state.h"
#include "environment/environ.h"
#include "platform/io_result.h"
#include "support/good_record.h"
#include "support/posix/other_conversion.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "ui/qt/sdimain.h"

using quorvane::testing::MeasurementRecordBuilder;
using quorvane::testing::OtherConversion;
using quorvane::testing::TempDrive;
using quorvane::ui::TSDIAppForm;

// Runs the main window's Open command while another holder has the conversion folder, once until
// the folder is released and once until the window is closed. Each test wires the form through
// Prepare, takes the folder, arms a single-shot timer and only then triggers FileOpen1. That
// trigger returns after the wait has ended, so the timer callback is the one place where a test
// can act during the wait. The chooser and the box presenter record into dialogs_shown_ and
// boxes_, which init clears before each test.
class MainWindowWaitTest : public QObject {
  Q_OBJECT

 private:
  void Prepare(TSDIAppForm& form, const std::string& source) {
    // The path is captured by value because the form keeps the chooser after Prepare has returned.
    form.SetFileChooser([this, source]() -> std::optional<std::string> {
      ++dialogs_shown_;
      return source;
    });
    form.SetBoxPresenter([this](QMessageBox& box) { boxes_.push_back(box.text()); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }

  static QString StatusText(TSDIAppForm& form) {
    return form.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage();
  }

  static QString Field(TSDIAppForm& form, const char* name) {
    return form.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }

  int dialogs_shown_ = 0;
  QStringList boxes_;

 private slots:
  void initTestCase() { quorvane::environment::EnvironStartup(); }
  void init() {
    dialogs_shown_ = 0;
    boxes_.clear();
  }

  void OpenWaitsForTheFolderWhileTheWindowGoesOn();
  void ClosingTheWindowGivesTheWaitUp();
};

void MainWindowWaitTest::OpenWaitsForTheFolderWhileTheWindowGoesOn() {
  TempDrive drive;
  const std::string source = drive.File("s1.dat");
  quorvane::testing::GoodRecord().WriteTo(source);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form, source);
  OtherConversion other(drive.Zoka());
  // Without the folder taken first, Open would have nothing to wait for and the test would prove
  // nothing.
  QVERIFY(other.TryTake());

  QString shown_while_waiting;
  bool timer_ran = false;
  // Runs only if the window handles events while Open waits.
  QTimer::singleShot(300, &form, [&] {
    timer_ran = true;
    // The text is read before Release, since the finished command leaves the status bar empty.
    shown_while_waiting = StatusText(form);
    // This trigger comes while the first is still on the stack; a second command would raise
    // dialogs_shown_ to 2.
    form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();  // not started again
    other.Release();
  });
  form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();

  QVERIFY(timer_ran);
  QCOMPARE(shown_while_waiting, QStringLiteral("Waiting for another conversion using ") +
                                    QString::fromStdString(drive.Zoka()) + QStringLiteral(" ..."));
  QCOMPARE(dialogs_shown_, 1);
  QVERIFY(boxes_.isEmpty());
  // The filled field and the completed path show that the same command went on to convert after
  // the wait.
  QCOMPARE(Field(form, "StaticText9"), QStringLiteral("  3"));
  QVERIFY(context.State().CompletedSourcePath.has_value());
  QVERIFY(StatusText(form).isEmpty());
}

void MainWindowWaitTest::ClosingTheWindowGivesTheWaitUp() {
  TempDrive drive;
  const std::string source = drive.File("s1.dat");
  MeasurementRecordBuilder builder;
  builder.Lines({"100 2"}).F2(1).Picture(quorvane::testing::SmallBitmap());
  builder.WriteTo(source);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  Prepare(form, source);
  OtherConversion other(drive.Zoka());
  QVERIFY(other.TryTake());
  // The folder is not released here, so the trigger below can return only because closing ended
  // the wait.
  QTimer::singleShot(200, &form, [&] { form.close(); });
  form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();
  QVERIFY(!form.isVisible());
  // Giving up is not reported as an error.
  QVERIFY(boxes_.isEmpty());
  QVERIFY(!context.State().CompletedSourcePath.has_value());
  QVERIFY(!QFile::exists(QString::fromStdString(drive.Zoka() + "/xxxx.BMP")));
}

QTEST_MAIN(MainWindowWaitTest)
#include "main_window_wait_test.moc"
