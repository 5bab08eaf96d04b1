/*
 * These tests fix how a POSIX locale name becomes a Windows language identifier: the character set
 * after the dot has no effect, and a name without a language falls back to 0x0409, US English.
 */
#include "platform/locale/system_language.h"

#include <gtest/gtest.h>

namespace quorvane::platform {
namespace {

TEST(LanguageId, MapsTheProcessLocaleToItsWindowsIdentifier) {
  EXPECT_EQ(LanguageIdForLocale("en_US.UTF-8"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale("de_DE.UTF-8"), 0x0407);
  EXPECT_EQ(LanguageIdForLocale("el_GR.UTF-8"), 0x0408);
  EXPECT_EQ(LanguageIdForLocale("en_GB"), 0x0809);
  EXPECT_EQ(LanguageIdForLocale("de_DE.UTF-8@euro"), 0x0407);
  EXPECT_EQ(LanguageIdForLocale("C"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale("POSIX"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale("C.UTF-8"), 0x0409);
  EXPECT_EQ(LanguageIdForLocale(""), 0x0409);
}

TEST(LanguageId, AScriptModifierSelectsTheIdentifierOfThatScript) {
  // Serbian differs by script and country: Latin gives 0x241A for RS but 0x2C1A for ME, and
  // Cyrillic for RS gives 0x281A.
  EXPECT_EQ(LanguageIdForLocale("sr_RS@latin"), 0x241A);
  EXPECT_EQ(LanguageIdForLocale("sr_RS.UTF-8@latin"), 0x241A);
  EXPECT_EQ(LanguageIdForLocale("sr_ME.UTF-8@latin"), 0x2C1A);
  EXPECT_EQ(LanguageIdForLocale("sr_RS.UTF-8@cyrillic"), 0x281A);
  // Other modifiers name no script.
  EXPECT_EQ(LanguageIdForLocale("de_DE@euro"), 0x0407);
}

}  // namespace
}  // namespace quorvane::platform
