// The shared description as the toolkits read it: names that refer to one another exist,
// and the rules for hints, shortcuts, tooltips, the title and the error box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ui/common/about_box_layout.h"
#include "ui/common/application_title.h"
#include "ui/common/image_pictures.h"
#include "ui/common/window_actions.h"
#include "ui/common/window_layout.h"

namespace quorvane::ui::common {
namespace {

// Every name one table takes from another is there: a toolkit would otherwise draw a button
// without an action or a tab order with a gap.
TEST(WindowDescription, NamesThatRefer) {
  std::set<std::string_view> names;
  for (const ControlDescription& control : Controls()) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    EXPECT_TRUE(control.parent.empty() || names.contains(control.parent)) << control.name;
    if (control.kind == ControlKind::kToolButton) {
      EXPECT_NE(FindAction(control.action), nullptr) << control.name;
    }
  }
  std::set<std::string_view> tab_stops;
  for (const std::string_view name : TabOrder()) {
    ASSERT_NE(FindControl(name), nullptr) << name;
    EXPECT_EQ(FindControl(name)->kind, ControlKind::kEdit) << name;
    tab_stops.insert(name);
  }
  for (const ControlDescription& control : Controls()) {
    EXPECT_EQ(control.kind == ControlKind::kEdit, tab_stops.contains(control.name)) << control.name;
  }
  for (const MenuEntry& entry : MainMenu()) {
    EXPECT_TRUE(entry.action.empty() || FindAction(entry.action) != nullptr) << entry.name;
  }
  for (const ActionDescription& action : Actions()) {
    EXPECT_GE(action.image, -1) << action.name;
    EXPECT_LT(action.image, kImageListSize) << action.name;
  }
  EXPECT_EQ(FindControl("Edit99"), nullptr);
}

TEST(WindowDescription, HintsSplitAtTheFirstBar) {
  EXPECT_EQ(ShortHint("Open|Open a file"), "Open");
  EXPECT_EQ(LongHint("Open|Open a file"), "Open a file");
  EXPECT_EQ(ShortHint("Plain"), "Plain");
  EXPECT_EQ(LongHint("Plain"), "Plain");
  EXPECT_EQ(LongHint("a|b|c"), "b|c");
  EXPECT_EQ(ShortHint("|long only"), "");
}

TEST(WindowDescription, ShortcutsAsText) {
  EXPECT_EQ(ShortcutText(FindAction("FileOpen1")->shortcut), "Ctrl+O");
  EXPECT_EQ(ShortcutText(FindAction("FileExit1")->shortcut), "");
  EXPECT_EQ(ShortcutText({'S', true, true, false}), "Ctrl+Shift+S");
  EXPECT_EQ(ShortcutText(kQuitShortcut), "Ctrl+Q");
}

// A field says what it shows and from where in the record; an edit field adds its whole text,
// which its width may cut; a control that shows nothing of a record has no tooltip.
TEST(WindowDescription, Tooltips) {
  EXPECT_EQ(ControlTooltip(*FindControl("Edit14"), "Sample 24 of the long series"),
            "Edit14 shows the third short text (record: ShortText3)\n\n"
            "Sample 24 of the long series");
  EXPECT_EQ(ControlTooltip(*FindControl("Edit14"), ""),
            "Edit14 shows the third short text (record: ShortText3)");
  EXPECT_EQ(ControlTooltip(*FindControl("StaticText1"), "/data/x.dat"),
            "StaticText1 shows the path of the opened file (not from the record)");
  EXPECT_EQ(ControlTooltip(*FindControl("Edit9"), "Edit9"),
            "Edit9 shows nothing: no conversion writes it\n\nEdit9");
  EXPECT_EQ(ControlTooltip(*FindControl("ToolBar1"), ""), "");
}

TEST(WindowDescription, ApplicationTitle) {
  const struct {
    const char* program;
    const char* title;
  } cases[] = {
      {"/usr/bin/quorvane", "quorvane"},
      {"C:/Tools/SDIAPP.EXE", "Sdiapp"},
      {"/opt/My.Tool.exe", "My"},
      {"/opt/.hidden", ""},
      {"QUORVANE", "Quorvane"},
      {"/x/\xc3\x89TUDE", "\xc3\x89tude"},
      // A byte that begins no character is the first alone; a lone surrogate is one character.
      {"/x/\xc3QUORVANE", "\xc3quorvane"},
      {"/x/\xf8QUORVANE", "\xf8quorvane"},
      {"/x/\x89QUORVANE", "\x89quorvane"},
      {"/x/\xed\xa0\x80QUORVANE", "\xed\xa0\x80quorvane"},
  };
  for (const auto& row : cases) EXPECT_EQ(ApplicationTitle(row.program), row.title) << row.program;
#ifdef _WIN32
  EXPECT_EQ(ApplicationTitle("C:\\Program Files\\Quorvane\\QUORVANE.EXE"), "Quorvane");
#endif
}

TEST(WindowDescription, ErrorBoxGainsAPeriodAfterLaterCharacters) {
  EXPECT_EQ(ErrorBoxText("File not found"), "File not found.");
  EXPECT_EQ(ErrorBoxText("Disk full."), "Disk full.");
  EXPECT_EQ(ErrorBoxText("abc-"), "abc-");
  EXPECT_EQ(ErrorBoxText("File access denied "), "File access denied ");
  EXPECT_EQ(ErrorBoxText("I/O error 32"), "I/O error 32.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

// Every picture can be drawn: none is blank, so a toolkit that lost one shows a gap.
TEST(WindowDescription, EveryPictureHasVisiblePixels) {
  const auto visible = [](std::span<const std::uint32_t> pixels) {
    return std::ranges::any_of(pixels, [](std::uint32_t argb) { return (argb >> 24) != 0; });
  };
  for (int index = 0; index < kImageListSize; ++index) {
    EXPECT_TRUE(visible(ImageListPicture(index))) << index;
  }
  EXPECT_TRUE(visible(ProgramIconPixels()));
}

TEST(WindowDescription, AboutBoxItemsLieInsideTheirParents) {
  for (const AboutItem& item : AboutBoxItems()) {
    Rect parent{0, 0, kAboutBoxWidth, kAboutBoxHeight};
    for (const AboutItem& other : AboutBoxItems()) {
      if (other.name == item.parent) parent = {0, 0, other.place.width, other.place.height};
    }
    EXPECT_LE(item.place.left + item.place.width, parent.width) << item.name;
    EXPECT_LE(item.place.top + item.place.height, parent.height) << item.name;
  }
}

}  // namespace
}  // namespace quorvane::ui::common
