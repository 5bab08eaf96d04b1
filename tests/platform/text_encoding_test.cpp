#include "platform/locale/text_encoding.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/locale/startup_settings.h"
#include "support/scoped_environment_variable.h"

namespace quorvane::platform {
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

TEST(AnsiText, LatinSerbianNamesKeepTheirLetters) {
  const TextEncoding serbian("sr_RS.UTF-8@latin");
  EXPECT_EQ(serbian.LocaleToAnsi("Đorđe Šćepanović"),
            "\xD0or\xF0"
            "e \x8A\xE6"
            "epanovi\xE6");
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

TEST(AnsiText, DecodesFromTheCodePageOfTheLocale) {
  const TextEncoding greek("el_GR.UTF-8");
  EXPECT_EQ(greek.AnsiCodePage(), 1253);
  EXPECT_EQ(greek.AnsiToUtf8("\xCD\xC1\xC9"), "ΝΑΙ");
  EXPECT_EQ(greek.Utf8ToAnsi("ΟΧΙ"), "\xCF\xD7\xC9");
  const TextEncoding western("en_GB.UTF-8");
  EXPECT_EQ(western.AnsiToUtf8("caf\xE9"), "café");
  // A byte that is not UTF-8 is never passed through as if it were.
  EXPECT_EQ(western.AnsiToUtf8("\xC3"), "Ã");
  // No locale at all is the C locale: Western, with texts in UTF-8.
  const TextEncoding none("");
  EXPECT_EQ(none.AnsiCodePage(), 1252);
  EXPECT_EQ(none.LocaleToAnsi("Jürgen"), "J\xFCrgen");
}

TEST(AnsiText, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  const TextEncoding western("en_US.UTF-8");
  EXPECT_EQ(western.LocaleToAnsi("Ανna"), "??na");
  EXPECT_EQ(western.LocaleToAnsi("Jürgen"), "J\xFCrgen");
  // Texts in the locale's own character set, not UTF-8, are converted from it.
  EXPECT_EQ(TextEncoding("el_GR.ISO-8859-7").LocaleToAnsi("\xC1\xE1"), "\xC1\xE1");
  EXPECT_EQ(TextEncoding("en_US.ISO-8859-1").LocaleToAnsi("J\xFCrgen"), "J\xFCrgen");
}

// An environment of these variables.
VariableLookup LookupIn(const std::map<std::string, std::string>& variables) {
  return [&variables](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// Each locale category is found as the C library finds it: LC_ALL first, then the
// category's own variable, then LANG; variables that are set but empty do not count.
TEST(StartupSettings, EachCategoryTakesLcAllThenItsOwnVariableThenLang) {
  struct Case {
    std::map<std::string, std::string> variables;
    LocaleSettings expected;
  };
  const Case cases[] = {
      {{}, {"", "", "", ""}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "fr_FR"}, {"LC_TIME", "en_GB"}},
       {"de_DE.UTF-8", "fr_FR", "en_GB", "de_DE.UTF-8"}},
      {{{"LC_ALL", "el_GR"}, {"LC_CTYPE", "ru_RU"}, {"LANG", "de_DE"}},
       {"el_GR", "el_GR", "el_GR", "el_GR"}},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "sr_RS@latin"}, {"LANG", ""}}, {"", "", "", "sr_RS@latin"}},
  };
  for (const Case& c : cases) {
    const LocaleSettings locale = ReadStartupSettings(LookupIn(c.variables)).locale;
    EXPECT_EQ(locale.character_type, c.expected.character_type);
    EXPECT_EQ(locale.numeric, c.expected.numeric);
    EXPECT_EQ(locale.time, c.expected.time);
    EXPECT_EQ(locale.messages, c.expected.messages);
  }
}

TEST(StartupSettings, DriveCIsTheDriveVariableElseHome) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string expected;
  };
  const Case cases[] = {
      {{{"QUORVANE_DRIVE_C", "/srv/lab"}, {"HOME", "/home/ana"}}, "/srv/lab"},
      {{{"QUORVANE_DRIVE_C", ""}, {"HOME", "/home/ana"}}, "/home/ana"},
      {{{"HOME", "/home/ana"}}, "/home/ana"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadStartupSettings(LookupIn(c.variables)).drive_c, c.expected);
  }
}

// The settings are taken when asked for and not again: a later change of the environment
// does not reach what was read.
TEST(StartupSettings, AreReadFromTheProcessEnvironmentOnce) {
  const testing::ScopedEnvironmentVariable all("LC_ALL", "el_GR.UTF-8");
  const testing::ScopedEnvironmentVariable drive("QUORVANE_DRIVE_C", "/srv/first");
  const StartupSettings settings = ReadStartupSettings(ProcessVariables());
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  ::setenv("QUORVANE_DRIVE_C", "/srv/second", 1);
  EXPECT_EQ(settings.locale.character_type, "el_GR.UTF-8");
  EXPECT_EQ(settings.drive_c, "/srv/first");
}

}  // namespace
}  // namespace quorvane::platform
