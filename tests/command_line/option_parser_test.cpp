#include "command_line/option_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvane::command_line {
namespace {

using Arguments = std::vector<std::string>;

// A parser with a switch of two names, a switch of one letter, an option whose last value
// counts and one that keeps all of them.
struct Options {
  bool all = false;
  bool brief = false;
  std::optional<std::string> output;
  std::vector<std::string> added;
  std::vector<std::string> arguments;
  std::string mistake;  // the usage error line when the line was refused
};

Options Parse(const Arguments& arguments) {
  Options options;
  OptionParser parser;
  parser.AddSwitch({"a", "all"}, options.all);
  parser.AddSwitch({"b"}, options.brief);
  parser.AddValue({"o", "output"}, options.output);
  parser.AddValues({"add"}, options.added);
  if (parser.Parse(arguments)) {
    options.arguments = parser.Arguments();
  } else {
    options.mistake = parser.UsageErrorLine();
  }
  return options;
}

// A group of letters ends at the first one that takes a value: in "-aofile" o gets "file", and in
// "-oa" the a is a value and not the switch. The next argument is taken as a value whatever it
// looks like, even "--". Otherwise the first "--" ends the options and is dropped, while a later
// one is an ordinary argument.
TEST(OptionParser, ReadsLongAndGroupedShortOptionsWithTheirValues) {
  const struct {
    Arguments arguments;
    bool all;
    bool brief;
    std::optional<std::string> output;
    Arguments added;
    Arguments others;
  } cases[] = {
      {{"-ab", "x"}, true, true, std::nullopt, {}, {"x"}},
      {{"x", "--all", "y"}, true, false, std::nullopt, {}, {"x", "y"}},
      {{"-aofile"}, true, false, "file", {}, {}},
      {{"-ao=file"}, true, false, "file", {}, {}},
      {{"-ao", "file"}, true, false, "file", {}, {}},
      {{"-oa"}, false, false, "a", {}, {}},
      {{"--output", "-b"}, false, false, "-b", {}, {}},
      {{"--output", "--"}, false, false, "--", {}, {}},
      {{"--output=", "x"}, false, false, "", {}, {"x"}},
      {{"--output=a=b"}, false, false, "a=b", {}, {}},
      {{"-o", "1", "--output", "2"}, false, false, "2", {}, {}},
      {{"--add", "1", "--add=2", "--add", "1"}, false, false, std::nullopt, {"1", "2", "1"}, {}},
      {{"-", "--", "-a", "--", "--all"},
       false,
       false,
       std::nullopt,
       {},
       {"-", "-a", "--", "--all"}},
      {{""}, false, false, std::nullopt, {}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Options options = Parse(c.arguments);
    EXPECT_EQ(options.mistake, "");
    EXPECT_EQ(options.all, c.all);
    EXPECT_EQ(options.brief, c.brief);
    EXPECT_EQ(options.output, c.output);
    EXPECT_EQ(options.added, c.added);
    EXPECT_EQ(options.arguments, c.others);
  }
}

TEST(OptionParser, RefusesALineWithAMistakeAndNamesTheFirstUnknownOption) {
  const struct {
    Arguments arguments;
    const char* mistake;
  } cases[] = {
      {{"--x"}, "unknown option '--x'"},
      {{"--x=1"}, "unknown option '--x'"},
      {{"-bxy"}, "unknown option '-x'"},
      {{"--al"}, "unknown option '--al'"},    // no abbreviations
      {{"--ALL"}, "unknown option '--ALL'"},  // nor other cases
      {{"-5"}, "unknown option '-5'"},
      {{"--output"}, "missing value after '--output'"},
      {{"-ao"}, "missing value after '-ao'"},
      {{"--all=1"}, "unexpected value after '--all'"},
      {{"-ba=1"}, "unexpected value after '-ba'"},
      {{"--all=", "--output"}, "missing value after '--output'"},  // the last one
      {{"--all=1", "--y", "-z"}, "unknown option '--y'"},          // unknown ones first
      {{"-zy", "--y"}, "unknown option '-z'"},
      // The first unknown option is named as it was typed there.
      {{"-y", "--y"}, "unknown option '-y'"},
      {{"--y", "-y"}, "unknown option '--y'"},
      {{"-by=1"}, "unknown option '-y'"},
      {{"-y", "--", "--y"}, "unknown option '-y'"},
      // Reading goes on after a mistake.
      {{"--output", "--x", "--x"}, "unknown option '--x'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Options options = Parse(c.arguments);
    EXPECT_EQ(options.mistake, c.mistake);
    EXPECT_FALSE(options.all);
    EXPECT_EQ(options.output, std::nullopt);
  }
}

TEST(OptionParser, KnowsEveryUnknownNameInOrder) {
  OptionParser parser;
  bool all = false;
  parser.AddSwitch({"a"}, all);
  EXPECT_FALSE(parser.Parse({"-xay", "--long=1", "-q=1"}));
  // The known a is left out. A long name ends at its '=', but an unknown letter takes no value, so
  // the rest of "-q=1" is read as further letters.
  EXPECT_EQ(parser.UnknownNames(), (Arguments{"x", "y", "long", "q", "=", "1"}));
  EXPECT_FALSE(all);
  // The options stay registered for a second line, while the unknown names of the first are
  // forgotten.
  EXPECT_TRUE(parser.Parse({"-a", "file"}));
  EXPECT_TRUE(parser.UnknownNames().empty());
  EXPECT_TRUE(all);
  EXPECT_EQ(parser.Arguments(), Arguments{"file"});
}

// The window reads "-platform NAME" as the toolkit does: one option after one dash.
TEST(OptionParser, CanReadAWordAfterOneDashAsOneOption) {
  const struct {
    Arguments arguments;
    std::optional<std::string> style;
    bool reverse;
    Arguments others;
    const char* mistake;
  } cases[] = {
      {{"-style", "fusion", "f"}, "fusion", false, {"f"}, ""},
      {{"--style=fusion", "-reverse"}, "fusion", true, {}, ""},
      {{"-style=fusion", "--", "-reverse"}, "fusion", false, {"-reverse"}, ""},
      {{"-", "-r"}, std::nullopt, false, {}, "unknown option '-r'"},
      {{"-rev"}, std::nullopt, false, {}, "unknown option '-rev'"},
      {{"-reverse=1"}, std::nullopt, false, {}, "unexpected value after '-reverse'"},
      {{"-style"}, std::nullopt, false, {}, "missing value after '-style'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    std::optional<std::string> style;
    bool reverse = false;
    OptionParser parser;
    parser.ReadSingleDashWordsAsNames();
    parser.AddValue({"style"}, style);
    parser.AddSwitch({"reverse"}, reverse);
    const bool parsed = parser.Parse(c.arguments);
    EXPECT_EQ(parser.UsageErrorLine(), c.mistake);
    EXPECT_EQ(parsed, std::string(c.mistake).empty());
    EXPECT_EQ(style, c.style);
    EXPECT_EQ(reverse, c.reverse);
    if (parsed) {
      EXPECT_EQ(parser.Arguments(), c.others);
    }
  }
}

}  // namespace
}  // namespace quorvane::command_line
