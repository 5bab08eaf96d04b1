/*
 * Pins the exact text the JSON writers give for numbers, booleans, strings, arrays and objects.
 * Each writer returns finished JSON text, and JsonArray and JsonObject put such texts together, so
 * nested values are built from the inside out. Strings have two writers, which part ways on bytes
 * that are not well-formed UTF-8.
 */
#include "text/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/json_number.h"

namespace quorvane::text {
namespace {

using namespace std::string_literals;

// Whole numbers are written in full up to 2^53. Beyond that, and for fractions, the shorter
// notation wins and a tie goes to the plain one: 0.0001 takes six characters against five for
// "1e-04", but 0.00012 and "1.2e-04" take seven each. JSON has no spelling for NaN or infinity, so
// they become null.
TEST(JsonNumber, WholeNumbersInFullOthersInTheShorterNotation) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-1.5, "-1.5"},
      {100'000, "100000"},  // "1e+05" would be shorter
      {1e15, "1000000000000000"},
      {9e15, "9000000000000000"},                     // "9e+15" would be shorter
      {9'007'199'254'740'992.0, "9007199254740992"},  // 2^53
      {9'007'199'254'740'994.0, "9007199254740994"},  // above it, but no shorter with exponent
      {9.0072e15, "9.0072e+15"},
      {1e16, "1e+16"},
      {12'345'678'901'234'567'890.0, "12345678901234567000"},
      {1e23, "1e+23"},  // the fewest digits, not 9.999999999999999e+22
      {1e100, "1e+100"},
      {1'000'000'000'000'000.5, "1000000000000000.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {0.0025, "0.0025"},
      {0.00012, "0.00012"},  // as long as 1.2e-04: plain
      {1e-4, "1e-04"},
      {5e-4, "5e-04"},
      {-1.5e-7, "-1.5e-07"},
      {1e-100, "1e-100"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {kInfinity, "null"},
      {-kInfinity, "null"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonNumber(c.value), c.text) << c.text;
  }
}

TEST(JsonText, IntegersAndBooleans) {
  // The lowest value has no positive counterpart in 64 bits, so a writer that negated it first
  // would overflow.
  EXPECT_EQ(JsonInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(JsonInteger(0), "0");
  EXPECT_EQ(JsonBool(true), "true");
  EXPECT_EQ(JsonBool(false), "false");
}

struct TextCase {
  const char* what;
  // A std::string, not a pointer, so that a row can hold a zero byte.
  std::string text;
  std::string as_string;  // JsonString()
  std::string as_name;    // JsonNameString()
};

TEST(JsonText, StringsEscapeControlsAndKeepOtherCharactersAsTheyAre) {
  const TextCase cases[] = {
      {"plain", "s1.dat", R"("s1.dat")", R"("s1.dat")"},
      {"quote, backslash and slash", R"(a"b\c/d)", R"("a\"b\\c/d")", R"("a\"b\\c/d")"},
      {"short escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
      {"other controls in lower-case hex", "\x01\x1B\x1F"s + '\0', R"("\u0001\u001b\u001f\u0000")",
       R"("\u0001\u001b\u001f\u0000")"},
      {"delete and C1 controls as they are", "\x7F\xC2\x9B", "\"\x7F\xC2\x9B\"",
       "\"\x7F\xC2\x9B\""},
      {"characters beyond ASCII as they are", "caf\xC3\xA9 \xE2\x80\xA8 \xF0\x9F\x98\x80",
       "\"caf\xC3\xA9 \xE2\x80\xA8 \xF0\x9F\x98\x80\"",
       "\"caf\xC3\xA9 \xE2\x80\xA8 \xF0\x9F\x98\x80\""},
      {"a byte-order mark is kept",
       "\xEF\xBB\xBF"
       "a",
       "\"\xEF\xBB\xBF"
       "a\"",
       "\"\xEF\xBB\xBF"
       "a\""},
      {"a byte that starts nothing", "a\xFF", "\"a\xEF\xBF\xBD\"", R"("a\udcff")"},
      {"a cut sequence, byte by byte", "\xE2\x82z", "\"\xEF\xBF\xBD\xEF\xBF\xBDz\"",
       R"("\udce2\udc82z")"},
      {"an overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", R"("\udcc0\udcaf")"},
      {"an encoded surrogate", "\xED\xB2\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
       R"("\udced\udcb2\udc80")"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80",
       "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", R"("\udcf4\udc90\udc80\udc80")"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JsonString(c.text), c.as_string);
    EXPECT_EQ(JsonNameString(c.text), c.as_name);
  }
  // Names that differ stay apart, also from one that holds U+FFFD itself.
  EXPECT_NE(JsonNameString("a\xFF"), JsonNameString("a\xFE"));
  EXPECT_NE(JsonNameString("a\xFF"), JsonNameString("a\xEF\xBF\xBD"));
}

// In byte order capitals come before "_" and "_" before small letters, so "Ab" and "B" lead, and
// "aB" precedes "a_b".
TEST(JsonText, ObjectsListTheirMembersSortedByTheBytesOfTheirNames) {
  const JsonMembers members{{"b", "1"},  {"a", "2"},  {"B", "3"},   {"_", "4"},
                            {"a1", "5"}, {"Ab", "6"}, {"a_b", "7"}, {"aB", "8"}};
  EXPECT_EQ(JsonObject(members), R"({"Ab":6,"B":3,"_":4,"a":2,"a1":5,"aB":8,"a_b":7,"b":1})");
  // Member values go in as they are, without quotes or escapes, but the name is escaped: q" is
  // written as "q\"".
  EXPECT_EQ(JsonObject({{"q\"", JsonArray({JsonObject({}), JsonArray({}), "null"})}}),
            R"({"q\"":[{},[],null]})");
}

}  // namespace
}  // namespace quorvane::text
