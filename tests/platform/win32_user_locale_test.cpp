// The system services that follow the user's locale, in the five locales the laboratory
// uses. The test takes the locale it was started in from LANG, which Wine follows (the
// build runs it once in each); started in another locale, it has nothing to check.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/files/name_compare.h"
#include "platform/locale/local_date.h"
#include "platform/locale/startup_settings.h"
#include "platform/locale/system_language.h"
#include "platform/locale/text_encoding.h"
#include "platform/locale/user_locale.h"

namespace quorvane::platform {
namespace {

struct UserLocale {
  const char* lang;
  int code_page;
  std::uint16_t language;
  const char* decimal_separator;
  // A capital letter outside ASCII in the code page, its small form, and the letter as UTF-8.
  const char* capital;
  const char* small;
  const char* capital_utf8;
  // Whether 0xD7 and 0xF7 are one letter in two cases (Greek chi, Cyrillic che) or two signs
  // (multiplication and division).
  bool one_letter_at_d7;
};

constexpr UserLocale kLocales[] = {
    {"en_US", 1252, 0x0409, ".", "\xC4", "\xE4", "\xC3\x84", false},
    {"de_DE", 1252, 0x0407, ",", "\xD6", "\xF6", "\xC3\x96", false},
    {"el_GR", 1253, 0x0408, ",", "\xD9", "\xF9", "\xCE\xA9", true},
    {"ru_RU", 1251, 0x0419, ",", "\xC6", "\xE6", "\xD0\x96", true},
    {"cs_CZ", 1250, 0x0405, ",", "\xC8", "\xE8", "\xC4\x8C", false},
};

std::string Variable(const char* name) {
  char value[256] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

// The entry of the locale the test runs in, if it is one of the five.
std::optional<UserLocale> StartedLocale() {
  const std::string lang = Variable("LANG");
  for (const UserLocale& locale : kLocales) {
    if (lang.substr(0, lang.find('.')) == locale.lang) return locale;
  }
  return std::nullopt;
}

// The user's locale as the system names it ("de-DE").
std::string UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  return length > 1 ? std::string(name, name + length - 1) : std::string();
}

class Win32UserLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    locale_ = StartedLocale();
    if (!locale_) GTEST_SKIP() << "LANG=" << Variable("LANG") << " is none of the five locales";
    // Wine follows LANG only to a locale generated on the machine, and falls back otherwise.
    std::string expected = locale_->lang;
    expected[2] = '-';
    if (UserLocaleName() != expected) {
      GTEST_SKIP() << "the system runs in " << UserLocaleName() << ", not " << expected
                   << ": is the locale generated?";
    }
  }
  std::optional<UserLocale> locale_;
};

TEST_F(Win32UserLocale, GivesTheCodePageLanguageAndDecimalSeparatorOfTheSystem) {
  // The settings are the system's, whatever LANG says.
  const StartupSettings settings = ReadStartupSettings(ProcessVariables());
  EXPECT_EQ(settings.locale.character_type, "");
  EXPECT_EQ(settings.locale.numeric, "");
  EXPECT_EQ(settings.locale.messages, "");

  EXPECT_EQ(TextEncoding(settings.locale.character_type).AnsiCodePage(), locale_->code_page);
  EXPECT_EQ(SystemDefaultLanguageId(settings.locale.messages), locale_->language);
  EXPECT_EQ(DecimalSeparator(settings.locale.numeric), locale_->decimal_separator);
}

TEST_F(Win32UserLocale, TextsConvertWithTheAnsiCodePage) {
  const TextEncoding encoding("");
  EXPECT_EQ(encoding.AnsiToUtf8(locale_->capital), locale_->capital_utf8);
  EXPECT_EQ(encoding.Utf8ToAnsi(locale_->capital_utf8), locale_->capital);
  // The process's own texts are in this code page already.
  EXPECT_EQ(encoding.LocaleToAnsi(locale_->capital), locale_->capital);
  // Paths are UTF-8 inside the program whatever the code page, and shown as they are.
  EXPECT_EQ(NativePathToUtf8(std::string("C:\\") + locale_->capital_utf8),
            std::string("C:\\") + locale_->capital_utf8);
  // A character that the code page cannot hold is "?", never a look-alike: the ligature "fi"
  // is in none of the five.
  EXPECT_EQ(encoding.Utf8ToAnsi("\xEF\xAC\x81le"), "?le");
}

TEST_F(Win32UserLocale, NamesCompareIgnoringLetterCaseAsTheLocaleReadsThem) {
  const TextEncoding encoding("");
  EXPECT_TRUE(SameTextIgnoringCase(locale_->capital, locale_->small, encoding));
  EXPECT_TRUE(SameTextIgnoringCase("USERNAME", "username", encoding));
  EXPECT_FALSE(SameTextIgnoringCase("USERNAME", "USERNAMES", encoding));
  EXPECT_FALSE(SameTextIgnoringCase("", "A", encoding));
  EXPECT_EQ(SameTextIgnoringCase("\xD7", "\xF7", encoding), locale_->one_letter_at_d7);
}

TEST_F(Win32UserLocale, ShortDatesHaveFourDigitYears) {
  const std::string today = ShortDateText(45351, "");  // 29 February 2024
  EXPECT_NE(today.find("2024"), std::string::npos) << today;
  EXPECT_NE(today.find("29"), std::string::npos) << today;
  EXPECT_EQ(ShortDateText(45351, "en_US.UTF-8"), "2/29/2024");
}

// An explicit locale is looked up by name, whatever the user's is.
TEST(Win32NamedLocale, GivesTheLanguageAndSeparatorOfTheNamedLocale) {
  EXPECT_EQ(LanguageIdForLocale("de_DE.UTF-8"), 0x0407);
  EXPECT_EQ(LanguageIdForLocale("el_GR"), 0x0408);
  EXPECT_EQ(LanguageIdForLocale("C"), 0x0409);
  EXPECT_EQ(DecimalSeparator("de_DE.UTF-8"), ",");
  EXPECT_EQ(DecimalSeparator("en_US.UTF-8"), ".");
  EXPECT_EQ(TextEncoding("el_GR.UTF-8").AnsiToUtf8("\xC1"), "\xCE\x91");
}

// An environment of these variables.
VariableLookup LookupIn(const std::map<std::string, std::string>& variables) {
  return [&variables](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(Win32StartupSettings, DriveCIsTheRealDriveUnlessTheDriveVariableSaysOtherwise) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "C:"},
      {{{"QUORVANE_DRIVE_C", "Z:\\lab"}}, "Z:\\lab"},
      {{{"QUORVANE_DRIVE_C", ""}, {"HOME", "C:\\users\\ana"}}, "C:"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadStartupSettings(LookupIn(c.variables)).drive_c, c.expected);
  }
  const std::map<std::string, std::string> posix_locale{{"LC_ALL", "el_GR.UTF-8"},
                                                        {"LANG", "de_DE.UTF-8"}};
  EXPECT_EQ(ReadStartupSettings(LookupIn(posix_locale)).locale.time, "");
}

}  // namespace
}  // namespace quorvane::platform
