/*
 * Turns each shared action description into a QAction owned by the given list object, which
 * deletes it when it is itself destroyed. Nothing is connected here; callers can find an action by
 * its object name.
 */
#include "ui/qt/action_list.h"

#include <QKeySequence>
#include <string_view>

#include "ui/common/window_actions.h"

namespace quorvane::ui {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void CreateActionList(QObject& action_list, const QList<QIcon>& images) {
  for (const common::ActionDescription& spec : common::Actions()) {
    auto* action = new QAction(FromUtf8(spec.caption), &action_list);
    action->setObjectName(FromUtf8(spec.name));
    action->setProperty("category", FromUtf8(spec.category));
    action->setProperty("hint", FromUtf8(spec.hint));
    action->setToolTip(FromUtf8(common::ShortHint(spec.hint)));
    action->setStatusTip(FromUtf8(common::LongHint(spec.hint)));
    action->setProperty("imageIndex", spec.image);
    // An index of -1, or one past the end of a shorter list, leaves the action without an icon.
    if (spec.image >= 0 && spec.image < images.size()) action->setIcon(images.at(spec.image));
    // The portable form reads key names such as "Ctrl" the same way whatever the user's language.
    action->setShortcut(QKeySequence(QString::fromStdString(common::ShortcutText(spec.shortcut)),
                                     QKeySequence::PortableText));
  }
}

}  // namespace quorvane::ui
