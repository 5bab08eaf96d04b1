/*
 * Two constant tables describe the window's actions and its main menu, and callers get views of
 * them or pointers into them that stay valid for the whole run. A menu item carries just its
 * action's name, which FindAction turns into the full description. Nothing but these strings ties
 * the tables together, so an action renamed in one must be renamed in the other.
 */
#include "ui/common/window_actions.h"

#include <algorithm>

namespace quorvane::ui::common {
namespace {

constexpr Shortcut kCtrl(char key) {
  return {key, true, false, false};
}

constexpr ActionDescription kActions[] = {
    {"FileNew1", "File", "&New", "New|Create a new file", 6, kCtrl('N')},
    {"FileOpen1", "File", "&Open", "Open|Open a file", 7, kCtrl('O')},
    {"FileSave1", "File", "&Save", "Save|Save current file", 8, kCtrl('S')},
    {"FileSaveAs1", "File", "Save &As...", "Save As|Save current file with different name", -1, {}},
    {"FileExit1", "File", "E&xit", "Exit|Exit application", -1, {}},
    {"EditCut1", "Edit", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard", 0,
     kCtrl('X')},
    {"EditCopy1", "Edit", "&Copy", "Copy|Copies the selection and puts it on the Clipboard", 1,
     kCtrl('C')},
    {"EditPaste1", "Edit", "&Paste", "Paste|Inserts Clipboard contents", 2, kCtrl('V')},
    {"HelpAbout1",
     "Help",
     "&About...",
     "About|Displays program information, version number, and copyright",
     -1,
     {}},
};

constexpr MenuEntry kMainMenu[] = {
    {"File1", "", "&File", "File related commands", "", false},
    {"FileOpenItem", "File1", "", "", "FileOpen1", false},
    {"FileSaveItem", "File1", "", "", "FileSave1", false},
    {"N1", "File1", "", "", "", true},
    {"FileExitItem", "File1", "", "", "FileExit1", false},
    {"Help1", "", "&Help", "Help topics", "", false},
    {"HelpAboutItem", "Help1", "", "", "HelpAbout1", false},
};

}  // namespace

// A key of 0 returns early, so modifiers alone give no text and no null character is appended.
std::string ShortcutText(const Shortcut& shortcut) {
  if (shortcut.key == 0) return {};
  std::string text;
  if (shortcut.control) text += "Ctrl+";
  if (shortcut.shift) text += "Shift+";
  if (shortcut.alt) text += "Alt+";
  return text + shortcut.key;
}

std::string_view ShortHint(std::string_view hint) {
  // Without a bar, find gives npos and substr stops at the end, so the whole hint comes back.
  return hint.substr(0, hint.find('|'));
}

std::string_view LongHint(std::string_view hint) {
  const std::size_t bar = hint.find('|');
  // Later bars stay in the text: "a|b|c" gives "b|c".
  return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

std::span<const ActionDescription> Actions() {
  return kActions;
}

// The match is exact and case-sensitive; an unknown name, or the empty one of a separator, gives
// null.
const ActionDescription* FindAction(std::string_view name) {
  const auto found = std::ranges::find(kActions, name, &ActionDescription::name);
  return found == std::end(kActions) ? nullptr : &*found;
}

std::span<const MenuEntry> MainMenu() {
  return kMainMenu;
}

}  // namespace quorvane::ui::common
