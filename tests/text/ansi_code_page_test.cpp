#include "text/ansi_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::text {
namespace {

TEST(AnsiCodePage, FollowsTheLanguageOfTheLocale) {
  EXPECT_EQ(AnsiCodePageForLocale("el_GR.UTF-8"), 1253);
  EXPECT_EQ(AnsiCodePageForLocale("ru_RU.UTF-8"), 1251);
  EXPECT_EQ(AnsiCodePageForLocale("pl_PL"), 1250);
  EXPECT_EQ(AnsiCodePageForLocale("de_DE.UTF-8@euro"), 1252);
  EXPECT_EQ(AnsiCodePageForLocale("C"), 1252);
  EXPECT_EQ(AnsiCodePageForLocale(""), 1252);
}

TEST(AnsiCodePage, TheLatinModifierSelectsTheLatinCodePageOfSerbian) {
  EXPECT_EQ(AnsiCodePageForLocale("sr_RS"), 1251);
  EXPECT_EQ(AnsiCodePageForLocale("sr_RS.UTF-8"), 1251);
  EXPECT_EQ(AnsiCodePageForLocale("sr_RS@latin"), 1250);
  EXPECT_EQ(AnsiCodePageForLocale("sr_RS.UTF-8@latin"), 1250);
  EXPECT_EQ(AnsiCodePageForLocale("sr_ME.UTF-8@latin"), 1250);
}

// Where a cut at `limit` bytes may fall, for each kind of code page. A trail byte can have
// the value of a lead byte, so only counting from the start finds the boundaries.
TEST(AnsiPrefix, NeverSplitsATwoByteCharacter) {
  struct Case {
    int code_page;
    std::string text;
    std::size_t limit;
    std::size_t expected;
  };
  const Case cases[] = {
      {1252, "abc\x82\xA0", 4, 4},  // single-byte: any cut
      {932, "abc\x82\xA0", 4, 3},   // Shift JIS hiragana split after its lead byte
      {932, "abc\x82\xA0", 5, 5},
      {932, "\x81\x81\x81\x81", 3, 2},  // two characters whose trail bytes look like leads
      {932, "\xB1\xB1\xB1", 2, 2},      // half-width katakana are single bytes
      {936, "\xB1\xB1\xB1", 2, 2},      // ... but lead bytes in GBK
      {936, "\xB1\xB1\xB1\xB1", 3, 2},
      {949, "a\xB0\xA1\xB0\xA1", 4, 3},
      {950, "\xA4\x40\xA4\x40", 3, 2},
      {950, "ab", 30, 2},     // shorter than the limit: all of it
      {932, "ab\x82", 3, 3},  // a lead byte with nothing after it stands alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiPrefixLength(c.text, c.limit, c.code_page), c.expected)
        << "code page " << c.code_page << ", limit " << c.limit;
  }
}

}  // namespace
}  // namespace quorvane::text
