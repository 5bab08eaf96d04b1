// The About box: its layout, and showing it through Help > About.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/test_context.h"
#include "ui/qt/about.h"
#include "ui/qt/sdimain.h"

using quorvane::ui::TAboutBox;
using quorvane::ui::TSDIAppForm;

// Checks the About box first on its own and then as opened by the main window's command. The box
// runs modally, so the helper queues its inspection before triggering the command; the queued code
// runs inside the box's event loop, records what is shown and closes the box with Enter. Opening
// it twice and comparing the records shows that closing leaves the content and the focus
// unchanged.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private:
  // Runs Help > About, notes the focused control and the texts of the open box, then
  // presses Enter.
  QStringList ShowAndPressEnter(TSDIAppForm& form, TAboutBox& box) {
    QStringList seen;
    QTimer::singleShot(0, [&] {
      QVERIFY(QTest::qWaitForWindowActive(&box));
      QCOMPARE(QApplication::activeModalWidget(), &box);
      QWidget* focus = QApplication::focusWidget();
      // The first entry is the focused control, empty if there is none, so the caller can rely on
      // index 0.
      seen << (focus ? focus->objectName() : QString());
      for (QLabel* label : box.findChildren<QLabel*>()) {
        seen << label->objectName() + "=" + label->text();
      }
      QTest::keyClick(&box, Qt::Key_Return);
    });
    // Returns only after the box closes, so the timer must be set before this line and may capture
    // local variables by reference.
    form.findChild<QAction*>(QStringLiteral("HelpAbout1"))->trigger();
    return seen;
  }

 private slots:
  void LayoutIsFixed();
  void OpensTwiceWithTheSameContentAndClosesOnEnter();
};

void AboutBoxTest::LayoutIsFixed() {
  TAboutBox box;
  QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
  QCOMPARE(box.windowTitle(), QStringLiteral("About"));
  QCOMPARE(box.size(), QSize(298, 218));
  // Equal limits keep the user from resizing the box.
  QCOMPARE(box.minimumSize(), box.maximumSize());
  QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(!box.isVisible());

  auto* panel = box.findChild<QFrame*>(QStringLiteral("Panel1"));
  QVERIFY(panel);
  QCOMPARE(panel->geometry(), QRect(8, 8, 281, 161));
  QCOMPARE(panel->frameShadow(), QFrame::Sunken);
  const struct {
    const char* name;
    QRect geometry;
    const char* text;  // nullptr: the text is ours to choose
  } labels[] = {
      {"ProgramIcon", {8, 8, 57, 49}, ""},
      {"ProductName", {88, 16, 86, 13}, "Quorvane"},
      {"Version", {72, 40, 197, 13}, "Only for internal use of spectroscopy team"},
      {"Copyright", {8, 80, 95, 13}, nullptr},
      {"Comments", {8, 104, 90, 13}, nullptr},
  };
  for (const auto& expected : labels) {
    auto* label = box.findChild<QLabel*>(QString::fromLatin1(expected.name));
    QVERIFY2(label, expected.name);
    QCOMPARE(label->parentWidget(), panel);
    QCOMPARE(label->pos(), expected.geometry.topLeft());
    QCOMPARE(label->width(), expected.geometry.width());
    // A label must fit its text on one line or be allowed to wrap.
    QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(),
             qPrintable(label->objectName() + " is cut off"));
    if (expected.text) {
      QCOMPARE(label->text(), QString::fromLatin1(expected.text));
      QCOMPARE(label->height(), expected.geometry.height());
    } else {
      // For a text left open only its presence is checked, and its height may differ from the
      // table, since wrapping can need more lines.
      QVERIFY(!label->text().isEmpty());
    }
  }
  QVERIFY(!box.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
  auto* comments = box.findChild<QLabel*>(QStringLiteral("Comments"));
  QVERIFY(comments->wordWrap());
  // Wrapped at the label's width of 90, the text must not need more height than the label has.
  QVERIFY2(comments->height() >= comments->heightForWidth(90), "the contact line is cut off");

  auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
  QVERIFY(ok);
  QCOMPARE(ok->geometry(), QRect(120, 178, 65, 33));
  QCOMPARE(ok->text(), QStringLiteral("OK"));
  QVERIFY(ok->isDefault());
}

void AboutBoxTest::OpensTwiceWithTheSameContentAndClosesOnEnter() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  TAboutBox box;
  // The form must know the box before the command is triggered.
  form.SetAboutBox(&box);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));

  const QStringList first = ShowAndPressEnter(form, box);
  QVERIFY(!box.isVisible());
  QCOMPARE(box.result(), int(QDialog::Accepted));
  const QStringList second = ShowAndPressEnter(form, box);
  QVERIFY(!box.isVisible());

  // One focus entry and at least five labels; without this, two equally empty records would
  // compare as equal.
  QVERIFY(first.size() > 5);
  QCOMPARE(first.at(0), QStringLiteral("OKButton"));
  QCOMPARE(second, first);
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
