// The command line of quorvane-convert, read and answered in the test's own process: what
// converts nothing (help, version, wrong usage) byte for byte, and what the options set.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/convert_command.h"
#include "cli/convert_options.h"
#include "support/scratch_stream.h"
#include "support/version_text.h"

namespace quorvane::cli {
namespace {

using Arguments = std::vector<std::string>;

// What the program prints and returns for a command line that converts nothing.
struct CommandOutcome {
  int status;
  std::string out;
  std::string errors;
};

// The folder is declared first and so destroyed last, after the two streams whose files lie in it.
// Both files are read once RunConvert has returned.
CommandOutcome RunInProcess(const Arguments& arguments) {
  const testing::ScratchStreamFolder folder;
  testing::ScratchStream out(folder, "out.txt");
  testing::ScratchStream errors(folder, "errors.txt");
  const int status = RunConvert(arguments, out.Stream(), errors.Stream());
  return {status, out.Contents(), errors.Contents()};
}

// The help as help2man and the users read it, written out once in a file of its own: the
// POSIX systems' or Windows' paragraphs on the folder and on stopping a run.
std::string HelpFixture() {
  return testing::TextOfFixture(QUORVANE_CONVERT_HELP);
}

// help2man makes the manual page from these parts of the help.
TEST(ConvertOptions, HelpDescribesUsageOptionsAndExitStatusForHelp2man) {
  const std::string help = HelpFixture();
  // A search from the end that may start at position 0 at the latest matches just at the beginning
  // of the text.
  EXPECT_EQ(help.rfind("Usage: quorvane-convert [OPTION]... FILE|FOLDER...\n", 0), 0u);
  // The leading line break ties each text to the start of a line, and the spaces fix its column:
  // two before a short option, six before one with a long name alone. Where a line break ends the
  // text too, nothing else may stand on that line.
  for (const char* start :
       {"\nOptions:\n", "\n  -h, --help", "\n      --version", "\n      --json",
        "\n      --skip-existing", "\n      --quiet", "\n      --no-lock", "\n      --verbose",
        "\n      --keep-invalid-pictures\n", "\n      --output-dir DIR\n", "\nExit status:\n"}) {
    EXPECT_NE(help.find(start), std::string::npos) << start;
  }
}

TEST(ConvertOptions, OutputDirTakesTheNextWordOrTheValueAfterTheEqualsSign) {
  // No option gives no value at all, which differs from an empty one: an empty folder name is
  // wrong usage, as the table in the next test shows.
  EXPECT_EQ(ParseConvertOptions({"x"}).output_dir, std::nullopt);
  EXPECT_EQ(ParseConvertOptions({"--output-dir", "out", "x"}).output_dir, "out");
  EXPECT_EQ(ParseConvertOptions({"--output-dir=a b/", "x"}).output_dir, "a b/");
  // The word after --output-dir is its value whatever it looks like, so --json becomes the
  // folder's name here and the JSON switch stays off.
  const ConvertOptions options = ParseConvertOptions({"--output-dir", "--json", "x"});
  EXPECT_EQ(options.output_dir, "--json");
  EXPECT_FALSE(options.json);
  EXPECT_EQ(options.paths, Arguments{"x"});
}

// Command lines that convert nothing, each with what the program writes on standard output,
// or the reason it gives on standard error for wrong usage, which ends with status 2.
TEST(ConvertOptions, HelpVersionAndWrongUsageAreAnsweredByteForByte) {
  // The rows also fix which answer wins. Wrong usage goes before help, as in --help --bogus; help
  // goes before the version in either order; and both go before the complaint about a missing
  // file.
  const std::string kHelp = HelpFixture();
  const std::string kVersion = testing::VersionText("quorvane-convert");
  // Of several unknown options the first on the line is named, and it goes before an unexpected
  // value even if that stands earlier: --json=yes --bogus names --bogus. Two unexpected values do
  // not follow the line's order: --quiet=1 --json=2 names --json.
  const struct {
    // Words with one dash are read letter by letter, so -hq fails at q although h is known. The
    // letter is a single byte: the two bytes C3 A9 after one dash are reported as C3 alone, but
    // after two dashes the name is kept whole.
    Arguments arguments;
    // Empty for wrong usage, so such a row also checks that standard output stays empty.
    std::string out;
    // Empty where the answer is the help or the version; the loop below chooses its checks by
    // this.
    std::string reason;
  } cases[] = {
      {{}, "", "no file or folder given"},
      {{"--help"}, kHelp, ""},
      {{"-h"}, kHelp, ""},
      {{"--version"}, kVersion, ""},
      {{"--version", "--help"}, kHelp, ""},
      {{"x", "--help"}, kHelp, ""},
      {{"--help", "--bogus"}, "", "unknown option '--bogus'"},
      {{"--x"}, "", "unknown option '--x'"},
      {{"--x=5", "f"}, "", "unknown option '--x'"},
      {{"-q", "f"}, "", "unknown option '-q'"},
      {{"-hq"}, "", "unknown option '-q'"},
      {{"-qh"}, "", "unknown option '-q'"},
      {{"-h=5"}, "", "unexpected value after '-h'"},
      {{"-q=5", "f"}, "", "unknown option '-q'"},
      {{"--json=yes", "f"}, "", "unexpected value after '--json'"},
      {{"--json=", "f"}, "", "unexpected value after '--json'"},
      {{"--help=1"}, "", "unexpected value after '--help'"},
      {{"---x"}, "", "unknown option '---x'"},
      {{"--=x", "f"}, "", "unknown option '--'"},
      {{"-5", "f"}, "", "unknown option '-5'"},
      {{"--JSON", "f"}, "", "unknown option '--JSON'"},
      {{"--jso", "f"}, "", "unknown option '--jso'"},
      {{"-\xC3\xA9", "f"}, "", "unknown option '-\xC3'"},
      {{"--\xC3\xA9", "f"}, "", "unknown option '--\xC3\xA9'"},
      {{"--x", "--y"}, "", "unknown option '--x'"},
      {{"-ab", "--a"}, "", "unknown option '-a'"},
      {{"--a", "-ab"}, "", "unknown option '--a'"},
      {{"--json=yes", "--bogus", "f"}, "", "unknown option '--bogus'"},
      {{"--quiet", "--json"}, "", "no file or folder given"},
      {{"--version", "f"}, kVersion, ""},
      {{"-h", "--version"}, kHelp, ""},
      {{"--no-lock=", "f"}, "", "unexpected value after '--no-lock'"},
      {{"-hh"}, kHelp, ""},
      {{"--quiet=1", "--json=2"}, "", "unexpected value after '--json'"},
      {{"--help", "--json=1"}, "", "unexpected value after '--json'"},
      {{"-", "-h"}, kHelp, ""},
      {{"--help", "--", "--x"}, kHelp, ""},
      {{"--version=", "f"}, "", "unexpected value after '--version'"},
      {{"-x", "--", "-y"}, "", "unknown option '-x'"},
      {{"--skip-existing=no"}, "", "unexpected value after '--skip-existing'"},
      {{"-h-"}, "", "unknown option '--'"},
      {{"--=", "f"}, "", "unknown option '--'"},
      {{"--json", "--x=", "f"}, "", "unknown option '--x'"},
      {{"-=", "f"}, "", "unknown option '-='"},
      {{"--help=", "--version"}, "", "unexpected value after '--help'"},
      {{"--jsn", "f"}, "", "unknown option '--jsn'"},
      {{"f", "--quiet", "--bogus"}, "", "unknown option '--bogus'"},
      {{"f", "--output-dir"}, "", "missing value after '--output-dir'"},
      {{"--output-dir=", "f"}, "", "empty folder name after '--output-dir'"},
      {{"--output-dir", "", "f"}, "", "empty folder name after '--output-dir'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // Each row is read twice: parsed directly to see the kind of answer, and run through the whole
    // command to see its texts and status.
    const ConvertOptions options = ParseConvertOptions(c.arguments);
    const CommandOutcome outcome = RunInProcess(c.arguments);
    EXPECT_EQ(outcome.out, c.out);
    // Ends the test if there is no answer, as the lines below read through the optional.
    ASSERT_TRUE(options.answer.has_value());
    if (c.reason.empty()) {
      // The expected kind is not a column of its own but follows from the expected text: the
      // help's text means kHelp, any other kVersion.
      EXPECT_EQ(options.answer->kind, c.out == kHelp ? command_line::FrameAnswer::Kind::kHelp
                                                     : command_line::FrameAnswer::Kind::kVersion);
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.errors, "");
    } else {
      EXPECT_EQ(options.answer->kind, command_line::FrameAnswer::Kind::kWrongUsage);
      EXPECT_EQ(options.answer->reason, c.reason);
      EXPECT_EQ(outcome.status, 2);
      EXPECT_EQ(outcome.errors,
                "quorvane-convert: " + c.reason + "\nTry 'quorvane-convert --help'.\n");
    }
  }
}

// Command lines that convert: the switches they set and the files and folders they name, in order.
TEST(ConvertOptions, OptionsMayComeAnywhereBeforeADoubleDash) {
  const struct {
    Arguments arguments;
    // The names of the switches that must be set, in the order of the list in the loop and not of
    // the command line: --skip-existing --no-lock --quiet --json gives "json skip-existing quiet
    // no-lock".
    std::string switches;
    // A lone dash and an empty word count as paths. The first double dash is dropped and
    // everything after it is a path, even a second one: f -- --x -- gives f, --x and --.
    Arguments paths;
  } cases[] = {
      {{"--", "--json", "-h"}, "", {"--json", "-h"}},
      {{"--quiet", "--", "--json", "-h"}, "quiet", {"--json", "-h"}},
      {{"f", "--json", "g", "--quiet"}, "json quiet", {"f", "g"}},
      {{"-"}, "", {"-"}},
      {{"--", "--"}, "", {"--"}},
      {{"--json", "--json", "f"}, "json", {"f"}},
      {{"--skip-existing", "--no-lock", "--quiet", "--json", "a", "b"},
       "json skip-existing quiet no-lock",
       {"a", "b"}},
      {{"--verbose", "a", "--keep-invalid-pictures"}, "verbose keep-invalid-pictures", {"a"}},
      {{"", "f"}, "", {"", "f"}},
      {{"f\xFF", "--json"}, "json", {"f\xFF"}},
      {{"--", ""}, "", {""}},
      {{"f", "--", "--x", "--"}, "", {"f", "--x", "--"}},
      {{"--quiet", "-"}, "quiet", {"-"}},
      {{"--no-lock", "--", "-"}, "no-lock", {"-"}},
      {{"f", "-"}, "", {"f", "-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ConvertOptions options = ParseConvertOptions(c.arguments);
    // An answer would mean that the line converts nothing, so its switches and paths would not be
    // worth comparing.
    ASSERT_FALSE(options.answer.has_value());
    std::string switches;
    // The first entry spells out std::pair, which settles the type of the whole list; the entries
    // in plain braces after it are built as the same type.
    for (const auto& [set, name] : {std::pair{options.json, "json"},
                                    {options.skip_existing, "skip-existing"},
                                    {options.quiet, "quiet"},
                                    {options.no_lock, "no-lock"},
                                    {options.verbose, "verbose"},
                                    {options.keep_invalid_pictures, "keep-invalid-pictures"}}) {
      if (!set) continue;
      // The space goes in front of each name but the first, so the text has none at its ends and
      // an empty text means that no switch is set.
      if (!switches.empty()) switches += ' ';
      switches += name;
    }
    // Comparing the whole text also catches a switch that is set without being asked for.
    EXPECT_EQ(switches, c.switches);
    EXPECT_EQ(options.paths, c.paths);
  }
}

}  // namespace
}  // namespace quorvane::cli
