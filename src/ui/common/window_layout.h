#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvane::ui::common {

// A place in pixels at 96 dots per inch, relative to the client area of the window or dialog,
// or to the named parent control. A toolkit scales it for the screen it draws on.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The main window "SDIAppForm": caption, place of its outer frame, and its client area
// below the menu bar, which holds every control.
inline constexpr std::string_view kWindowName = "SDIAppForm";
inline constexpr std::string_view kWindowCaption = "SDI Application";
inline constexpr Rect kWindowFrame{-4, -4, 1032, 746};
inline constexpr int kClientWidth = 1024;
inline constexpr int kClientHeight = 700;
// The window's font: "System" of 13 pixels (at 96 DPI), on a button-face background.
inline constexpr std::string_view kWindowFontName = "System";
inline constexpr int kWindowFontPixels = 13;

// The open dialog's one filter, "All Files (*.*)|*.*", whose pattern is to match every file
// (also names without a dot). Resizable, explorer style, no read-only box, no title or
// folder of its own (WindowCommands gives the folder), and no check that a typed name exists.
inline constexpr std::string_view kOpenDialogFilterName = "All Files (*.*)";
inline constexpr std::string_view kOpenDialogFilterPattern = "*.*";

enum class ControlKind {
  kToolBar,        // a row holding the tool buttons and three texts
  kToolButton,     // runs its action; shows the action's picture and short hint
  kToolSeparator,  // a vertical line between tool buttons
  kPicture,        // draws a bitmap at its own size from its top-left corner
  kLabel,          // a text that grows or shrinks to its width (auto-size)
  kStaticText,     // a text in a box of fixed size
  kEdit,           // a one-line edit field the user may type into; nothing reads it back
  kPanel,          // a raised panel whose caption shows, centred, behind its fields
  kStatusBar,      // one simple panel that shows the long hints and the waiting text
};

// One control of the main window. `text` is the design-time text, kept until a conversion
// writes the control. `shows` and `source` say what a conversion puts there and from where
// in the measurement record (empty for controls that show nothing of a record).
struct ControlDescription {
  std::string_view name;
  ControlKind kind;
  std::string_view parent;  // empty for the client area
  Rect place;
  std::string_view text;
  std::string_view action;  // the action a tool button runs
  std::string_view shows;
  std::string_view source;
};

// Every control in creation order, which is also the stacking order: the toolbar and its
// buttons first, then the picture, the texts, the fields and the panel, the status bar last.
std::span<const ControlDescription> Controls();
// The control of this name; nullptr when the window has none.
const ControlDescription* FindControl(std::string_view name);

// The edit fields in the order Tab takes the focus through them; the first has the focus
// when the window opens.
std::span<const std::string_view> TabOrder();

// The controls a conversion writes: a conversion clears those it did not write, so that no
// field of an earlier file shows beside this file's path.
std::span<const std::string_view> ConversionFields();

// The tooltip of a control: what it shows and from where in the record, and for an edit
// field, whose text may be cut at its width, the whole `current_text` after a blank line.
// Empty for a control with no tooltip of its own.
std::string ControlTooltip(const ControlDescription& control, std::string_view current_text);

}  // namespace quorvane::ui::common
