/*
 * Turns a constant table into QAction objects that are children of the object passed in, which
 * thereby owns them. Each hint is split at its bar into a tooltip and a status bar text, while the
 * whole hint stays available as a property.
 */
#include "ui/action_list.h"

#include <QKeySequence>

namespace quorvane::ui {
namespace {

struct ActionSpec {
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;
  int image;  // index into ImageList1, -1 for none
  const char* shortcut;
};

// The image numbers are positions in the list that CreateImageList returns, so a change of order
// there has to be followed here. The "&" in a caption marks the letter used as its mnemonic.
constexpr ActionSpec kActions[] = {
    {"FileNew1", "File", "&New", "New|Create a new file", 6, "Ctrl+N"},
    {"FileOpen1", "File", "&Open", "Open|Open a file", 7, "Ctrl+O"},
    {"FileSave1", "File", "&Save", "Save|Save current file", 8, "Ctrl+S"},
    {"FileSaveAs1", "File", "Save &As...", "Save As|Save current file with different name", -1, ""},
    {"FileExit1", "File", "E&xit", "Exit|Exit application", -1, ""},
    {"EditCut1", "Edit", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard", 0,
     "Ctrl+X"},
    {"EditCopy1", "Edit", "&Copy", "Copy|Copies the selection and puts it on the Clipboard", 1,
     "Ctrl+C"},
    {"EditPaste1", "Edit", "&Paste", "Paste|Inserts Clipboard contents", 2, "Ctrl+V"},
    {"HelpAbout1", "Help", "&About...",
     "About|Displays program information, version number, and copyright", -1, ""},
};

}  // namespace

// "New|Create a new file" has its bar at 3 and gives "New".
QString ShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.left(bar);
}

// Skips the bar itself, so the same hint gives the text from position 4, "Create a new file". Any
// later bar stays in the long part.
QString LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void CreateActionList(QObject& action_list, const QList<QIcon>& images) {
  for (const ActionSpec& spec : kActions) {
    auto* action = new QAction(QString::fromLatin1(spec.caption), &action_list);
    action->setObjectName(QString::fromLatin1(spec.name));
    action->setProperty("category", QString::fromLatin1(spec.category));
    const QString hint = QString::fromLatin1(spec.hint);
    action->setProperty("hint", hint);
    action->setToolTip(ShortHint(hint));
    action->setStatusTip(LongHint(hint));
    action->setProperty("imageIndex", spec.image);
    // An index beyond the given list leaves the action without an icon, though its "imageIndex"
    // property still holds the number.
    if (spec.image >= 0 && spec.image < images.size()) action->setIcon(images.at(spec.image));
    // Portable text reads "Ctrl+N" the same in every locale; an empty string means no shortcut.
    action->setShortcut(
        QKeySequence(QString::fromLatin1(spec.shortcut), QKeySequence::PortableText));
  }
}

}  // namespace quorvane::ui
