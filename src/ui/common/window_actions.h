#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvane::ui::common {

// A key with its modifiers. `key` is an upper-case letter, which is also its Windows
// virtual-key code ('A' to 'Z'); 0 for no shortcut.
struct Shortcut {
  char key = 0;
  bool control = false;
  bool shift = false;
  bool alt = false;
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// "Ctrl+O", "Ctrl+Shift+S", "" for no shortcut: the text a menu shows beside a caption, in
// the form Qt reads as a portable key sequence.
std::string ShortcutText(const Shortcut& shortcut);

// One action of ActionList1. A hint holds a short part for the tooltip and a long part for
// the status bar, split at the first "|"; a hint without "|" serves as both. `image` is an
// index into the fifteen pictures of ImageList1, -1 for none.
struct ActionDescription {
  std::string_view name;
  std::string_view category;
  std::string_view caption;  // "&" marks the access key
  std::string_view hint;
  int image = -1;
  Shortcut shortcut;
};

std::string_view ShortHint(std::string_view hint);
std::string_view LongHint(std::string_view hint);

// The actions in their list's order. FileNew1, FileSaveAs1 and the three edit actions are
// in no menu and on no button: their shortcuts work while the window is active. The edit
// actions act on the focused edit field: cut and copy while it has a selection, paste while
// the clipboard holds text.
std::span<const ActionDescription> Actions();
const ActionDescription* FindAction(std::string_view name);

// Quits as on every desktop, by running FileExit1, which has no shortcut of its own.
inline constexpr Shortcut kQuitShortcut{'Q', true};

// One entry of the main menu MainMenu1, in menu order: a top-level menu (empty `parent`)
// with its own caption and hint, or an item under one, which shows its action's caption,
// picture, shortcut and hint, or a separator.
struct MenuEntry {
  std::string_view name;
  std::string_view parent;
  std::string_view caption;  // top-level menus only
  std::string_view hint;     // top-level menus only
  std::string_view action;   // items only
  bool separator = false;
};
std::span<const MenuEntry> MainMenu();

}  // namespace quorvane::ui::common
