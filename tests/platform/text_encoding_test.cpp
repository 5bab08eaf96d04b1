#include "platform/locale/text_encoding.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/locale/startup_settings.h"
#include "support/scoped_environment_variable.h"

namespace quorvane::platform {
namespace {

TEST(AnsiText, LatinSerbianNamesKeepTheirLetters) {
  const TextEncoding serbian("sr_RS.UTF-8@latin");
  EXPECT_EQ(serbian.LocaleToAnsi("Đorđe Šćepanović"),
            "\xD0or\xF0"
            "e \x8A\xE6"
            "epanovi\xE6");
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
