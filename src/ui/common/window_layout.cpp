/*
 * Keeps the main window's controls, tab order and conversion fields as constant tables and hands
 * them out as read-only views, so a call copies nothing and the views stay valid while the program
 * runs. The control table is the base: the two name lists refer to its rows by name alone, with no
 * check at build time, so a control renamed in one table must be renamed in the others. Tooltips
 * are put together on demand from a row's own words and the text the caller passes in.
 */
#include "ui/common/window_layout.h"

#include <algorithm>
#include <array>

namespace quorvane::ui::common {
namespace {

using enum ControlKind;

// Stands in `shows` with an empty `source`, so the tooltip reads "StaticText2 shows nothing: no
// conversion writes it", with no bracketed part after it.
constexpr std::string_view kNothing = "nothing: no conversion writes it";
// Also works as a marker: ControlTooltip() compares `source` with this text to decide whether to
// write "record: " in the brackets, so rows must use this constant rather than wording of their
// own.
constexpr std::string_view kNotFromRecord = "not from the record";

// A parent's row stands before the rows of its children, so a window can be built in one pass.
// Children are placed relative to their parent: Edit12 at (16, 8) in Panel1 at (904, 416) lies at
// (920, 424) of the client area. The toolbar's items follow each other without gaps: the separator
// ends at 51 + 8 = 59, where StaticText8 starts, and that ends at 59 + 76 = 135, where StaticText9
// starts. The status bar ends at 681 + 19 = 700, the client height.
constexpr ControlDescription kControls[] = {
    {"ToolBar1", kToolBar, "", {0, 0, 1024, 30}, "", "", "", ""},
    {"ToolButton1", kToolButton, "ToolBar1", {5, 2, 23, 22}, "", "FileOpen1", "", ""},
    {"ToolButton2", kToolButton, "ToolBar1", {28, 2, 23, 22}, "", "FileSave1", "", ""},
    {"ToolButton3", kToolSeparator, "ToolBar1", {51, 2, 8, 22}, "", "", "", ""},
    {"Image1",
     kPicture,
     "",
     {16, 48, 841, 569},
     "",
     "",
     "the record's picture",
     "PictureData, its first PictureSize bytes"},
    {"Label1",
     kLabel,
     "",
     {920, 232, 44, 16},
     "Label1",
     "",
     "mode/sub-mode, when the mode is 0 or 2",
     "Mode and SubMode"},
    {"StaticText8",
     kStaticText,
     "ToolBar1",
     {59, 2, 76, 22},
     "StaticText8",
     "",
     "the yes/no flag: NAI (yes) or OXI (no)",
     "YesNoFlag, 0 for OXI"},
    {"StaticText9",
     kStaticText,
     "ToolBar1",
     {135, 2, 76, 22},
     "StaticText9",
     "",
     "the number of spectrum points",
     "LineCount"},
    {"Label2",
     kLabel,
     "ToolBar1",
     {211, 2, 44, 22},
     "Label2",
     "",
     "the date the record was converted, as stamped in it",
     kNotFromRecord},
    {"StaticText1",
     kStaticText,
     "",
     {16, 632, 76, 20},
     "StaticText1",
     "",
     "the path of the opened file",
     kNotFromRecord},
    {"StaticText2", kStaticText, "", {888, 360, 76, 20}, "StaticText2", "", kNothing, ""},
    {"StaticText3", kStaticText, "", {888, 344, 76, 20}, "StaticText3", "", kNothing, ""},
    {"StaticText4",
     kStaticText,
     "",
     {880, 384, 76, 20},
     "StaticText4",
     "",
     "the parameters x1 and y1",
     "x1 and y1"},
    {"StaticText5",
     kStaticText,
     "",
     {888, 312, 76, 20},
     "StaticText5",
     "",
     "the parameters x2 and y2",
     "x2 and y2"},
    {"StaticText6",
     kStaticText,
     "",
     {888, 264, 76, 20},
     "StaticText6",
     "",
     "the parameters F1 and F2",
     "F1 and F2"},
    {"StaticText7",
     kStaticText,
     "",
     {888, 288, 76, 20},
     "StaticText7",
     "",
     "the parameters L1 and L2",
     "L1 and L2"},
    {"Edit2",
     kEdit,
     "",
     {856, 32, 49, 24},
     "Edit2",
     "",
     "0.0 after every conversion",
     kNotFromRecord},
    {"Edit3",
     kEdit,
     "",
     {856, 72, 57, 24},
     "Edit3",
     "",
     "0.0 after every conversion",
     kNotFromRecord},
    {"Edit4",
     kEdit,
     "",
     {856, 112, 57, 24},
     "Edit4",
     "",
     "0.0 after every conversion",
     kNotFromRecord},
    {"Edit5",
     kEdit,
     "",
     {856, 152, 57, 24},
     "Edit5",
     "",
     "the second value of the comma list",
     "CommaList, field 2"},
    {"Edit1",
     kEdit,
     "",
     {928, 32, 57, 24},
     "Edit1",
     "",
     "the first value of the comma list",
     "CommaList, field 1"},
    {"Edit7",
     kEdit,
     "",
     {864, 224, 41, 24},
     "Edit7",
     "",
     "the fourth value of the comma list",
     "CommaList, field 4"},
    {"Edit6",
     kEdit,
     "",
     {856, 192, 57, 24},
     "Edit6",
     "",
     "the third value of the comma list",
     "CommaList, field 3"},
    {"Edit8", kEdit, "", {928, 72, 57, 24}, "Edit8", "", kNothing, ""},
    {"Panel1", kPanel, "", {904, 416, 78, 217}, "Panel1", "", "", ""},
    {"Edit12",
     kEdit,
     "Panel1",
     {16, 8, 49, 24},
     "Edit12",
     "",
     "mode 0 or 2: F2 (sub-mode 2 or 3) or 1 (sub-mode 4); mode 1: the first short text",
     "F2 or ShortText1"},
    {"Edit13",
     kEdit,
     "Panel1",
     {16, 40, 49, 24},
     "Edit13",
     "",
     "mode 0 or 2: 0; mode 1: the second short text",
     "ShortText2"},
    {"Edit14",
     kEdit,
     "Panel1",
     {16, 72, 49, 24},
     "Edit14",
     "",
     "the third short text",
     "ShortText3"},
    {"Edit15",
     kEdit,
     "Panel1",
     {16, 120, 49, 24},
     "Edit15",
     "",
     "the fourth short text",
     "ShortText4"},
    {"Edit16",
     kEdit,
     "Panel1",
     {16, 152, 49, 24},
     "Edit16",
     "",
     "the fifth short text",
     "ShortText5"},
    {"Edit17",
     kEdit,
     "Panel1",
     {16, 184, 49, 24},
     "Edit17",
     "",
     "the sixth short text",
     "ShortText6"},
    {"Edit9", kEdit, "", {928, 112, 57, 24}, "Edit9", "", kNothing, ""},
    {"Edit10", kEdit, "", {928, 152, 57, 24}, "Edit10", "", kNothing, ""},
    {"Edit11", kEdit, "", {928, 192, 57, 24}, "Edit11", "", kNothing, ""},
    {"StatusBar", kStatusBar, "", {0, 681, 1024, 19}, "", "", "", ""},
};

// Names all 17 edit fields in the order of their rows above, which is not the order of their
// numbers: Edit1 comes after Edit5, and Edit7 before Edit6.
constexpr std::string_view kTabOrder[] = {
    "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit1",  "Edit7", "Edit6",  "Edit8", "Edit12",
    "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit9", "Edit10", "Edit11"};

// These are the text controls whose `shows` names something a conversion puts there. Rows marked
// kNothing are left out, and so is Image1, which holds a picture and no text. A control that
// starts to show a value needs its name here as well as its new `shows`.
constexpr std::string_view kConversionFields[] = {
    "StaticText1", "StaticText4", "StaticText5", "StaticText6", "StaticText7", "StaticText8",
    "StaticText9", "Label1",      "Label2",      "Edit1",       "Edit2",       "Edit3",
    "Edit4",       "Edit5",       "Edit6",       "Edit7",       "Edit12",      "Edit13",
    "Edit14",      "Edit15",      "Edit16",      "Edit17"};

}  // namespace

std::span<const ControlDescription> Controls() {
  return kControls;
}

const ControlDescription* FindControl(std::string_view name) {
  // Compares whole names, case included, row by row; if a name stood twice, the first row would be
  // found. The pointer returned points into the table, so the caller must not free it.
  const auto found = std::ranges::find(kControls, name, &ControlDescription::name);
  return found == std::end(kControls) ? nullptr : &*found;
}

std::span<const std::string_view> TabOrder() {
  return kTabOrder;
}

std::span<const std::string_view> ConversionFields() {
  return kConversionFields;
}

// Joins up to two parts. Edit5 holding "0.25" gives "Edit5 shows the second value of the comma
// list (record: CommaList, field 2)", a blank line and "0.25"; ToolBar1, with nothing to show and
// no edit text, gives an empty string.
std::string ControlTooltip(const ControlDescription& control, std::string_view current_text) {
  std::string tooltip;
  if (!control.shows.empty()) {
    tooltip = std::string(control.name) + " shows " + std::string(control.shows);
    if (!control.source.empty()) {
      tooltip += control.source == kNotFromRecord
                     ? " (" + std::string(control.source) + ")"
                     : " (record: " + std::string(control.source) + ")";
    }
  }
  // Only an edit field repeats its text here; for other kinds `current_text` is ignored, and an
  // empty field adds no trailing blank line.
  if (control.kind == ControlKind::kEdit && !current_text.empty()) {
    // The blank line separates two parts, so it is left out when the description part is empty.
    if (!tooltip.empty()) tooltip += "\n\n";
    tooltip += current_text;
  }
  return tooltip;
}

}  // namespace quorvane::ui::common
