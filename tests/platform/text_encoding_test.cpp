#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scoped_environment_variable.h"

namespace quorvane::platform {
namespace {

// Sets LC_ALL for the life of the object.
class ScopedLocaleVariable : public testing::ScopedEnvironmentVariable {
 public:
  explicit ScopedLocaleVariable(const char* value) : ScopedEnvironmentVariable("LC_ALL", value) {}
};

TEST(AnsiCodePage, FollowsTheLanguageOfTheLocale) {
  EXPECT_EQ(AnsiCodePageForLocale("el_GR.UTF-8"), 1253);
  EXPECT_EQ(AnsiCodePageForLocale("ru_RU.UTF-8"), 1251);
  EXPECT_EQ(AnsiCodePageForLocale("pl_PL"), 1250);
  EXPECT_EQ(AnsiCodePageForLocale("de_DE.UTF-8@euro"), 1252);
  EXPECT_EQ(AnsiCodePageForLocale("C"), 1252);
  EXPECT_EQ(AnsiCodePageForLocale(""), 1252);
}

TEST(AnsiText, DecodesFromTheCodePageOfTheLocale) {
  {
    ScopedLocaleVariable greek("el_GR.UTF-8");
    EXPECT_EQ(AnsiToUtf8("\xCD\xC1\xC9"), "ΝΑΙ");
    EXPECT_EQ(Utf8ToAnsi("ΟΧΙ"), "\xCF\xD7\xC9");
  }
  ScopedLocaleVariable western("en_GB.UTF-8");
  EXPECT_EQ(AnsiToUtf8("caf\xE9"), "café");
  // A byte that is not UTF-8 is never passed through as if it were.
  EXPECT_EQ(AnsiToUtf8("\xC3"), "Ã");
}

TEST(AnsiText, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  ScopedLocaleVariable western("en_US.UTF-8");
  EXPECT_EQ(LocaleToAnsi("Ανna"), "??na");
  EXPECT_EQ(LocaleToAnsi("Jürgen"), "J\xFCrgen");
}

}  // namespace
}  // namespace quorvane::platform
