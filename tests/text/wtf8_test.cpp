#include "text/wtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::text {
namespace {

struct Wtf8Case {
  std::u16string units;
  std::string bytes;
};

class Wtf8RoundTrip : public ::testing::TestWithParam<Wtf8Case> {};

// Well-formed text is plain UTF-8; an unpaired surrogate takes three bytes; either way the
// units come back as they were.
TEST_P(Wtf8RoundTrip, WritesTheBytesAndReadsTheSameUnitsBack) {
  EXPECT_EQ(Wtf8FromUtf16(GetParam().units), GetParam().bytes);
  EXPECT_EQ(Utf16FromWtf8(GetParam().bytes), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Wtf8RoundTrip,
    ::testing::Values(Wtf8Case{u"", ""}, Wtf8Case{u"C:\\ZOKA\\x.dat", "C:\\ZOKA\\x.dat"},
                      Wtf8Case{u"\u00E9\u03BC\u20AC", "\xC3\xA9\xCE\xBC\xE2\x82\xAC"},
                      Wtf8Case{u"\U0001F600", "\xF0\x9F\x98\x80"},
                      Wtf8Case{u"\uFFFD", "\xEF\xBF\xBD"},
                      Wtf8Case{std::u16string{u'a', char16_t{0xD800}, u'b'},
                               "a\xED\xA0\x80"
                               "b"},
                      Wtf8Case{std::u16string{u'a', char16_t{0xDFFF}}, "a\xED\xBF\xBF"},
                      Wtf8Case{std::u16string{char16_t{0xDBFF}}, "\xED\xAF\xBF"},
                      // A low surrogate before a high one makes no pair.
                      Wtf8Case{std::u16string{char16_t{0xDC00}, char16_t{0xD800}},
                               "\xED\xB0\x80\xED\xA0\x80"},
                      Wtf8Case{std::u16string{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}},
                               "\xED\xA0\xBD\xF0\x9F\x98\x80"}));

// Bytes that no name of the system gives: each byte that begins no well-formed sequence is
// one U+FFFD, and the reading goes on after it.
TEST(Wtf8Reading, BytesThatBeginNoSequenceReadAsReplacementCharacters) {
  const struct {
    std::string bytes;
    std::u16string units;
  } rows[] = {
      {"\xFF", u"\uFFFD"},
      {"a\x80z", u"a\uFFFDz"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong "/" in three bytes
      {"\xE2\x82", u"\uFFFD\uFFFD"},                      // cut short
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xC3"
       "A",
       u"\uFFFDA"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.bytes);
    EXPECT_EQ(Utf16FromWtf8(row.bytes), row.units);
  }
  // Two surrogates written apart are the pair they make.
  EXPECT_EQ(Utf16FromWtf8("\xED\xA0\xBD\xED\xB8\x80"), u"\U0001F600");
}

}  // namespace
}  // namespace quorvane::text
