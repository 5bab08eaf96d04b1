// The README's table of the window's fields and the manual page say of each field what its
// tooltip says, so that neither falls behind the window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ui/common/window_layout.h"

namespace quorvane::ui::common {
namespace {

std::string WholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Capitalised(std::string_view text) {
  std::string capitalised(text);
  if (!capitalised.empty() && capitalised[0] >= 'a' && capitalised[0] <= 'z') {
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
  }
  return capitalised;
}

TEST(FieldDocumentation, TheReadmeAndTheManualPageDescribeEachFieldAsItsTooltipDoes) {
  const std::string readme = WholeFile(QUORVANE_SOURCE_DIR "/README.md");
  const std::string manual = WholeFile(QUORVANE_SOURCE_DIR "/packaging/man/quorvane.h2m");
  ASSERT_FALSE(readme.empty());
  ASSERT_FALSE(manual.empty());
  int described = 0;
  for (const ControlDescription& control : Controls()) {
    if (control.shows.empty()) continue;
    ++described;
    const std::string name(control.name);
    const std::string source = control.source.empty() ? "—" : std::string(control.source);
    EXPECT_NE(readme.find("| " + name + " | " + std::string(control.shows) + " | " + source + " |"),
              std::string::npos)
        << name;
    EXPECT_NE(manual.find(".B " + name + "\n" + Capitalised(control.shows)), std::string::npos)
        << name;
  }
  // Edit1 to Edit17, StaticText1 to StaticText9, Label1, Label2 and the picture.
  EXPECT_EQ(described, 17 + 9 + 2 + 1);
}

}  // namespace
}  // namespace quorvane::ui::common
