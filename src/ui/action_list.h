#pragma once

#include <QAction>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvane::ui {

// A hint holds a short part for the tooltip and a long part for the status bar, split at
// the first "|"; a hint without "|" serves as both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Fills `action_list` (ActionList1) with the main window's actions, each named, with its
// "category" and "imageIndex" (-1 for none) properties, caption, hint, picture from
// `images` and shortcut. The owner wires the commands.
void CreateActionList(QObject& action_list, const QList<QIcon>& images);

}  // namespace quorvane::ui
