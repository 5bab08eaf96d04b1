// The one UTF-8 decoder of the program (names on a terminal, JSON, the command line, the code
// pages and WTF-8 all read through it), at the edges of every form.
#include <gtest/gtest.h>

#include <string>

#include "text/utf8.h"

namespace quorvane::text {
namespace {

TEST(Utf8Decoder, ReadsEveryFormToItsEdgesAndRefusesWhatIsIllFormed) {
  const struct {
    std::string bytes;
    char32_t code_point;  // 0 with a length of 0: refused
    std::size_t length;
    std::size_t length_with_surrogates;
  } rows[] = {
      {std::string(1, '\0'), 0, 1, 1},
      {"\x7F", 0x7F, 1, 1},
      {"\xC2\x80", 0x80, 2, 2},
      {"\xDF\xBF", 0x7FF, 2, 2},
      {"\xE0\xA0\x80", 0x800, 3, 3},
      {"\xED\x9F\xBF", 0xD7FF, 3, 3},
      {"\xED\xA0\x80", 0, 0, 3},  // U+D800, a surrogate
      {"\xED\xBF\xBF", 0, 0, 3},  // U+DFFF
      {"\xEE\x80\x80", 0xE000, 3, 3},
      {"\xEF\xBF\xBF", 0xFFFF, 3, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, 4},
      // Overlong forms, beyond U+10FFFF, bytes that begin nothing, cut sequences.
      {"\xC0\x80", 0, 0, 0},
      {"\xC1\xBF", 0, 0, 0},
      {"\xE0\x9F\xBF", 0, 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0, 0},
      {"\xF4\x90\x80\x80", 0, 0, 0},
      {"\xF5\x80\x80\x80", 0, 0, 0},
      {"\xFF", 0, 0, 0},
      {"\x80", 0, 0, 0},
      {"\xE2\x82", 0, 0, 0},
      {"\xE2\x82\x41", 0, 0, 0},
      {"\xF0\x9F\x98", 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.bytes));
    const Utf8Character read = ReadUtf8Character(row.bytes + "z");
    EXPECT_EQ(read.length, row.length);
    if (row.length != 0) {
      EXPECT_EQ(read.code_point, row.code_point);
    }
    EXPECT_EQ(ReadUtf8Character(row.bytes + "z", Surrogates::kAccepted).length,
              row.length_with_surrogates);
  }
  EXPECT_EQ(ReadUtf8Character("").length, 0u);
}

TEST(Utf8Decoder, ConvertsToUtf16AndBackWithOneReplacementForEachByteThatBeginsNothing) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA7\xAA";  // a é € 🧪
  EXPECT_EQ(Utf16FromUtf8(text), u"a\u00E9\u20AC\U0001F9EA");
  EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(text)), text);
  EXPECT_EQ(Utf16FromUtf8("\xE2\x82z\xFF"), u"\uFFFD\uFFFDz\uFFFD");
  // A surrogate without its partner cannot be written in UTF-8.
  EXPECT_EQ(Utf8FromUtf16(std::u16string(1, u'\xD800') + u"b"),
            "\xEF\xBF\xBD"
            "b");
}

// Each byte that does not begin a well-formed character becomes U+FFFD on its own, so a
// cut sequence of three bytes gives three replacement characters, not one.
TEST(Utf8WithReplacements, ReplacesEachByteOfABrokenSequence) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"\xC3", r},
      {"\xC3(", r + "("},
      {"\xE2\x82(", r + r + "("},
      {"\xF0\x9F\x98", r + r + r},
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xC0\xAF", r + r},                  // an overlong "/"
      {"\xE0\x80\xAF", r + r + r},          // another one
      {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"\x80\xFF", r + r},
      {"\xEF\xBB\xBF"
       "a",
       "a"},                               // a byte-order mark at the start goes
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},  // anywhere else it stays
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8WithReplacements(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace quorvane::text
