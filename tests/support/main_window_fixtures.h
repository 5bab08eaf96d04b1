#pragma once

// What the main window's tests share: a measurement that converts and shows every kind of
// field, and a look at the fields as the user sees them. Only the widget tests include this.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "support/record_builder.h"

namespace quorvane::testing {

// A measurement that converts: three lines, parameters, mode 2 with its fields, a comma list,
// four short texts (the third longer than its field shows) and a small picture.
inline MeasurementRecordBuilder GoodMeasurement() {
  MeasurementRecordBuilder builder;
  builder.Lines({"100 2", "200 8", "300 4"})
      .F2(1.5)
      .Parameters(10, 20, 30, 40, 0, 0, 0)
      .Mode(2, 3)
      .YesNoFlag(1)
      .CommaList("1,2")
      .ShortText(3, "Sample 24 of the long series")
      .ShortText(4, "s4")
      .ShortText(5, "s5")
      .ShortText(6, "s6")
      .Picture(SmallBitmap(4, 3, 0x20, 0x40, 0x80));
  return builder;
}

// The text that the window's field `name` shows, an edit field's or a label's.
inline QString FieldText(const QWidget& window, const char* name) {
  QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return QStringLiteral("<no such field>");
}

// Shows the window and waits until it is the active one; false when it never becomes so.
inline bool ShowAndActivate(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowActive(&window);
}

// Presses `key` in the modal box that the next call opens. The box runs its own event loop
// until it is answered, so the key is sent from a timer that fires inside that loop; `pressed`
// tells afterwards whether a box was there to take it.
inline void PressKeyInNextModalBox(Qt::Key key, bool& pressed) {
  pressed = false;
  QTimer::singleShot(0, [key, &pressed] {
    QWidget* box = QApplication::activeModalWidget();
    QVERIFY(box);
    QTest::keyClick(box, key);
    pressed = true;
  });
}

}  // namespace quorvane::testing
