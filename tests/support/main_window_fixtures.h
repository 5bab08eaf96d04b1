#pragma once

// What the main window's tests share: the good measurement, a look at the fields as the user
// sees them, the window shown and active, and a key pressed in its next box. Only the widget
// tests include this.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "support/good_record.h"

namespace quorvane::testing {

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
