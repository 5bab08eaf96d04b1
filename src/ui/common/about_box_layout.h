#pragma once

#include <span>
#include <string_view>

#include "ui/common/window_layout.h"

namespace quorvane::ui::common {

// The About box "AboutBox": a fixed dialog, centred on the screen, its client area at 96
// dots per inch; the OK button is the default and has the focus when it opens. A small,
// narrow face of 11 pixels ("MS Sans Serif"), black.
inline constexpr std::string_view kAboutBoxName = "AboutBox";
inline constexpr std::string_view kAboutBoxCaption = "About";
inline constexpr int kAboutBoxWidth = 298;
inline constexpr int kAboutBoxHeight = 218;
inline constexpr std::string_view kAboutBoxFontName = "MS Sans Serif";
inline constexpr int kAboutBoxFontPixels = 11;

enum class AboutItemKind {
  kSunkenPanel,   // a lowered bevel holding the items whose parent it is
  kProgramIcon,   // the program's picture, drawn from the top-left corner
  kLabel,         // one line
  kWrappedLabel,  // wraps at its width and grows downwards
  kOkButton,      // the default button; closes the dialog with the result OK
};

struct AboutItem {
  std::string_view name;
  AboutItemKind kind;
  std::string_view parent;  // empty for the dialog's client area
  Rect place;
  std::string_view text;
};

std::span<const AboutItem> AboutBoxItems();

}  // namespace quorvane::ui::common
