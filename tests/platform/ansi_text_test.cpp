// How 8-bit texts of the one-byte ANSI code pages read and are written, held to the same
// answers on every system the program runs on (the program's own tables on Linux, the
// system's on Windows), so that the texts shown, the JSON lines and the stamped names agree.
#include <gtest/gtest.h>

#include <string>

#include "platform/locale/text_encoding.h"

namespace quorvane::platform {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

struct CodePageLocale {
  int code_page;
  const char* locale;
};
constexpr CodePageLocale kOneByteCodePages[] = {
    {1250, "cs_CZ.UTF-8"}, {1251, "ru_RU.UTF-8"}, {1252, "en_US.UTF-8"},
    {1253, "el_GR.UTF-8"}, {1254, "tr_TR.UTF-8"}, {1255, "he_IL.UTF-8"},
    {1256, "ar_SA.UTF-8"}, {1257, "lt_LT.UTF-8"}, {1258, "vi_VN.UTF-8"},
};

// Every byte reads as one character that is written back as that byte, or, where the code page
// leaves the byte undefined, as U+FFFD.
TEST(AnsiText, EveryByteReadsAsACharacterWrittenBackAsItOrAsAReplacement) {
  for (const CodePageLocale& page : kOneByteCodePages) {
    const TextEncoding encoding(page.locale);
    ASSERT_EQ(encoding.AnsiCodePage(), page.code_page);
    for (int value = 1; value < 256; ++value) {
      const std::string byte(1, static_cast<char>(value));
      const std::string read = encoding.AnsiToUtf8(byte);
      SCOPED_TRACE(::testing::Message() << "code page " << page.code_page << ", byte " << value);
      if (read != kReplacement) {
        EXPECT_EQ(encoding.Utf8ToAnsi(read), byte);
      }
    }
  }
}

TEST(AnsiText, UndefinedBytesReadAsReplacementsAsWindowsDefinesThem) {
  const struct {
    const char* locale;
    std::string bytes;
    std::string read;
  } rows[] = {
      // Undefined in the code page.
      {"el_GR.UTF-8", "\xAA\xD2\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"he_IL.UTF-8", "\xD9\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"lt_LT.UTF-8", "\xA1\xA5", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      // Defined by Windows: HEBREW POINT HOLAM HASER FOR VAV; the C1 controls of 1252.
      {"he_IL.UTF-8", "\xCA", "\xD6\xBA"},
      {"en_US.UTF-8", "\x81\x8D", "\xC2\x81\xC2\x8D"},
      {"el_GR.UTF-8", "\xA2\xE1", "\xCE\x86\xCE\xB1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.locale);
    EXPECT_EQ(TextEncoding(row.locale).AnsiToUtf8(row.bytes), row.read);
  }
}

// A character the code page cannot hold is a "?" of its own, also where Unicode calls it
// default-ignorable: a name never loses a character without a trace.
TEST(AnsiText, EveryCharacterTheCodePageLacksIsAQuestionMark) {
  const struct {
    const char* locale;
    std::string text;
    std::string written;
  } rows[] = {
      {"en_US.UTF-8",
       "a\xE2\x80\x8B"
       "b",
       "a?b"},  // zero-width space
      {"en_US.UTF-8",
       "\xEF\xBB\xBF"
       "anna",
       "?anna"},                                            // byte-order mark
      {"en_US.UTF-8", "a\xE2\x80\x8D\xEF\xB8\x8F", "a??"},  // joiner, variation selector
      {"el_GR.UTF-8", "\xC2\xAA", "?"},                     // U+00AA, not in 1253
      {"he_IL.UTF-8", "\xD6\xBA", "\xCA"},
      {"ru_RU.UTF-8", "\xD0\x90\xC3\xA9", "\xC0?"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.locale);
    EXPECT_EQ(TextEncoding(row.locale).Utf8ToAnsi(row.text), row.written);
  }
}

}  // namespace
}  // namespace quorvane::platform
