#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace quorvane::ui {

// The standard cut, copy and paste commands on the edit field that has the focus in
// `window`. Cut and copy are enabled while that field has a selection, paste while the
// clipboard holds text; with no edit field focused all three are disabled.
class StandardEditActions : public QObject {
  Q_OBJECT

 public:
  StandardEditActions(QWidget& window, QAction& cut, QAction& copy, QAction& paste);

  QLineEdit* Target() const { return target_; }

 private:
  void FollowFocus(QWidget* now);
  void UpdateEnabled();

  QWidget& window_;
  QAction& cut_;
  QAction& copy_;
  QAction& paste_;
  QPointer<QLineEdit> target_;
  QMetaObject::Connection selection_watch_;
};

}  // namespace quorvane::ui
