/*
 * Routes three window-wide actions to whichever line edit of the window has the focus. A focus
 * change picks the target, while a selection or clipboard change only recomputes what is enabled.
 * Each of these paths ends in UpdateEnabled, which derives the three states afresh from the
 * target.
 */
#include "ui/qt/edit_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace quorvane::ui {

StandardEditActions::StandardEditActions(QWidget& window, QAction& cut, QAction& copy,
                                         QAction& paste)
    : QObject(&window), window_(window), cut_(cut), copy_(copy), paste_(paste) {
  connect(&cut_, &QAction::triggered, this, [this] {
    if (target_) target_->cut();
  });
  connect(&copy_, &QAction::triggered, this, [this] {
    if (target_) target_->copy();
  });
  connect(&paste_, &QAction::triggered, this, [this] {
    if (target_) target_->paste();
  });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FollowFocus(now); });
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &StandardEditActions::UpdateEnabled);
  // A field focused before this point sends no focusChanged, so the first target and states are
  // set here.
  FollowFocus(QApplication::focusWidget());
}

void StandardEditActions::FollowFocus(QWidget* now) {
  // Focus in another window (a message box, the About box) leaves nothing to act on.
  auto* edit = qobject_cast<QLineEdit*>(now);
  if (edit && edit->window() != &window_) edit = nullptr;
  if (edit != target_) {
    // Otherwise a field left behind would go on causing updates, with one more connection per
    // visit.
    disconnect(selection_watch_);
    target_ = edit;
    if (edit) {
      selection_watch_ =
          connect(edit, &QLineEdit::selectionChanged, this, &StandardEditActions::UpdateEnabled);
    }
  }
  // Needed even when the target is unchanged: a destroyed field has already turned the QPointer
  // null, which then equals a null `edit`.
  UpdateEnabled();
}

void StandardEditActions::UpdateEnabled() {
  const bool selected = target_ && target_->hasSelectedText();
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  cut_.setEnabled(selected);
  copy_.setEnabled(selected);
  paste_.setEnabled(target_ && clipboard && clipboard->hasText());
}

}  // namespace quorvane::ui
