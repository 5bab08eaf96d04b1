#include "platform/files/save_temporary_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/path_parts.h"

namespace quorvane::platform {
namespace {

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Every name a save makes is known again for the target it was made for, long names too,
// where it keeps the end of the target's name from a whole character on, and for no target
// that ends otherwise.
TEST(SaveTemporaryName, AMadeNameIsKnownForItsTargetAlone) {
  const std::string e_acute = "\xC3\xA9";
  const struct {
    std::string target_name;
    std::string kept;
  } cases[] = {
      {"a.dat.vxq", "a.dat.vxq"},
      {Repeated("l", 237) + ".vxq", Repeated("l", 237) + ".vxq"},
      {Repeated("l", 300) + ".vxq", Repeated("l", 237) + ".vxq"},
      // The last 241 bytes begin inside a character: it is left out whole.
      {"xxxxxxxxxx" + Repeated(e_acute, 150) + ".vxq", Repeated(e_acute, 118) + ".vxq"},
  };
  const std::array<std::uint8_t, kTemporarySuffixLength> random{0, 25, 26, 51, 52, 255};
  for (const auto& c : cases) {
    const std::string made =
        SplitPath(TemporaryNameFor(JoinPath("out", c.target_name), random)).name;
    SCOPED_TRACE(made);
    EXPECT_LE(made.size(), kLongestFileName);
    EXPECT_EQ(TargetNameOfTemporary(made), std::optional<std::string_view>(c.kept));
    EXPECT_TRUE(IsTemporaryNameOf(made, c.target_name));
    EXPECT_FALSE(IsTemporaryNameOf(made, c.target_name + "2"));
  }
}

// Names that only look like a save's: the ending must be ".saving-" and exactly six letters or
// digits, and the whole name must fit in a file name.
TEST(SaveTemporaryName, ANameThatOnlyLooksLikeOneNamesNoTarget) {
  for (const std::string& name :
       {std::string("a.vxq.saving-4711"), std::string("a.vxq.saving-Xy3kQ90"),
        std::string("a.vxq.saving-Xy3-Q9"), std::string("a.vxq.saving-Xy3kQ9.dat"),
        std::string("a.vxq.SAVING-Xy3kQ9"), std::string("a.vxq-saving-Xy3kQ9"),
        std::string("a.vxq.saving-Xy3k\xC3\xA9"), std::string("saving-Xy3kQ9"),
        Repeated("l", 238) + ".vxq.saving-Xy3kQ9"}) {
    EXPECT_EQ(TargetNameOfTemporary(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace quorvane::platform
