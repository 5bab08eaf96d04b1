#pragma once

#include <QAction>
#include <QIcon>
#include <QList>
#include <QObject>

namespace quorvane::ui {

// Fills `action_list` (ActionList1) with the main window's actions as the shared description
// gives them, each named, with its "category", "hint" and "imageIndex" (-1 for none)
// properties, caption, the hint's short part as tooltip and long part as status tip, picture
// from `images` and shortcut. The owner wires the commands.
void CreateActionList(QObject& action_list, const QList<QIcon>& images);

}  // namespace quorvane::ui
