/*
 * Checks how the inspector reads its command line, within the test process and without any record
 * to inspect. Lines that end in help, version or a usage error go through the whole of RunInspect
 * by way of Inspect, which returns the status and both outputs. Lines that would inspect files go
 * only to ParseInspectOptions, so the files they name need not exist. The plot writer doubles as a
 * switch: a null one stands for a build without plots.
 */
#include "inspect/inspect_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "inspect/inspect_command.h"
#include "inspect/inspect_errors.h"
#include "support/scratch_stream.h"
#include "support/version_text.h"

namespace quorvane::inspect {
namespace {

using Arguments = std::vector<std::string>;

// What the program answers to a command line that inspects nothing.
struct Answer {
  int status;
  std::string out;
  std::string errors;
};

// A plot writer for command lines that never get to draw.
void DrawNothing(const std::string& /*path*/, const PlotModel& /*model*/) {}

Answer Inspect(const Arguments& arguments, PlotWriter plots) {
  // Declared before the stream, so it is destroyed after it and the folder outlives the file
  // inside.
  const testing::ScratchStreamFolder folder;
  testing::ScratchStream out_file(folder, "out.txt");
  std::ostringstream errors;
  int status = 0;
  {
    // The inner block ends the life of `out` before Contents reads the file, so whatever its
    // destructor still does to the stream is done by then.
    StandardOutput out(out_file.Stream());
    status = RunInspect(arguments, plots, out, errors);
  }
  return {status, out_file.Contents(), errors.str()};
}

std::string HelpFixture() {
  return testing::TextOfFixture(QUORVANE_INSPECT_FIXTURES "/help.txt");
}

// Both lines end in a newline, and the comparison is of the whole text, so an extra or missing
// line fails.
std::string UsageError(const std::string& reason) {
  return "quorvane-inspect: " + reason + "\nTry 'quorvane-inspect --help'.\n";
}

// Command lines that inspect nothing, each with what the program writes on standard output,
// or the reason it gives on standard error for wrong usage, which ends with status 2.
TEST(InspectOptions, HelpVersionAndWrongUsageAreAnsweredByteForByte) {
  const std::string kHelp = HelpFixture();
  const std::string kVersion = testing::VersionText("quorvane-inspect");
  // Many lines have more than one fault, and the expected reason shows which is reported. An
  // unknown option beats a missing value after it ("--bogus --plot"), but an unexpected value does
  // not ("--no-json=1 --plot"). A missing FILE beats a bad extension: "--plot=" alone gives "no
  // FILE given", and only with a file is the empty name refused.
  const struct {
    // An option that needs a value takes the next argument whatever it looks like. In "--plot
    // --help f" the picture is named "--help" and is refused for its ending, and in "--plot
    // --no-json=1" the second argument is the name, which leaves no FILE.
    Arguments arguments;
    // Help is given only once the whole line has been read: "--help --plot" is still a missing
    // value. Rules about combining options no longer count then, so "-h f --no-json" gets the
    // help.
    std::string out;
    // Empty when the line is answered with status 0. Short options are read letter by letter and
    // the first unknown one is named: "-hx" gives '-x' because -h is known, "-ab" gives '-a'. A
    // letter is one byte, so for the two-byte C3 A9 the message holds C3 alone.
    std::string reason;
  } cases[] = {
      {{}, "", "no FILE given"},
      {{"--help"}, kHelp, ""},
      {{"-h"}, kHelp, ""},
      {{"--version"}, kVersion, ""},
      {{"--help", "--bogus-after-help"}, "", "unknown option '--bogus-after-help'"},
      {{"--plot"}, "", "missing value after '--plot'"},
      {{"--plot", "--help", "f"}, "", "the plot's name must end in .svg or .png: '--help'"},
      {{"--plot="}, "", "no FILE given"},
      {{"--plot=", "f"}, "", "the plot's name must end in .svg or .png: ''"},
      {{"--export"}, "", "missing value after '--export'"},
      {{"-hx"}, "", "unknown option '-x'"},
      {{"-h=1"}, "", "unexpected value after '-h'"},
      {{"--no-json", "f"}, "", "--no-json leaves nothing to do without --plot or --export"},
      {{"--no-json=1"}, "", "unexpected value after '--no-json'"},
      {{"--no-json=1", "--plot"}, "", "missing value after '--plot'"},
      {{"--plot", "--no-json=1"}, "", "no FILE given"},
      {{"--bogus", "--plot"}, "", "unknown option '--bogus'"},
      {{"-ab", "--a", "f"}, "", "unknown option '-a'"},
      {{"--plot", "--a.svg", "-a", "f"}, "", "unknown option '-a'"},
      {{"--plot", "a.svg", "--plot", "a.svg", "f"}, "", "'a.svg' is named twice"},
      {{"--plot", "a.jpg", "f"}, "", "the plot's name must end in .svg or .png: 'a.jpg'"},
      {{"--export", "a.txt", "f"}, "", "the export's name must end in .csv or .jdx: 'a.txt'"},
      {{"--plot", "a.svg", "f", "g"}, "", "--plot and --export take exactly one FILE"},
      {{"--export", "f", "f"}, "", "the export's name must end in .csv or .jdx: 'f'"},
      {{"--export", "a.csv", "--export", "a.csv", "f"}, "", "'a.csv' is named twice"},
      {{"---x"}, "", "unknown option '---x'"},
      {{"--=x"}, "", "unknown option '--'"},
      {{"-\xC3\xA9"}, "", "unknown option '-\xC3'"},
      {{"-5"}, "", "unknown option '-5'"},
      {{"--PLOT", "a.svg", "f"}, "", "unknown option '--PLOT'"},
      {{"--pl", "a.svg"}, "", "unknown option '--pl'"},
      {{"--version", "--plot"}, "", "missing value after '--plot'"},
      {{"--plot", "a.svg", "--export", "a.svg", "f"},
       "",
       "the export's name must end in .csv or .jdx: 'a.svg'"},
      {{"--help", "--plot"}, "", "missing value after '--plot'"},
      {{"--plot", "a.svg", "--no-json"}, "", "no FILE given"},
      {{"--plot", "a.svg", "--export", "b.csv", "--export", "c.jdx", "f", "g"},
       "",
       "--plot and --export take exactly one FILE"},
      {{"--export", "a.csv"}, "", "no FILE given"},
      {{"--no-json", "--no-json", "f"},
       "",
       "--no-json leaves nothing to do without --plot or --export"},
      {{"--plot", "a.png", "--export", "a.png", "f"},
       "",
       "the export's name must end in .csv or .jdx: 'a.png'"},
      {{"--plot", "f", "f"}, "", "the plot's name must end in .svg or .png: 'f'"},
      {{"--plot", "x.svg", "--export", "x.svg", "f"},
       "",
       "the export's name must end in .csv or .jdx: 'x.svg'"},
      {{"--export=", "f"}, "", "the export's name must end in .csv or .jdx: ''"},
      {{"--plot", "a.svg", "--export", "a.svg", "f"},
       "",
       "the export's name must end in .csv or .jdx: 'a.svg'"},
      {{"--version", "--bogus"}, "", "unknown option '--bogus'"},
      {{"-h", "f", "--no-json"}, kHelp, ""},
      {{"--export", "--", "f"}, "", "the export's name must end in .csv or .jdx: '--'"},
  };
  for (const auto& c : cases) {
    // Adds the arguments to any failure message, since the table's rows share the same checks.
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // DrawNothing is not null, so this counts as a build with plots although no case gets as far
    // as drawing.
    const Answer answer = Inspect(c.arguments, &DrawNothing);
    EXPECT_EQ(answer.out, c.out);
    EXPECT_EQ(answer.status, c.reason.empty() ? 0 : 2);
    EXPECT_EQ(answer.errors, c.reason.empty() ? "" : UsageError(c.reason));
  }
}

// Command lines that inspect: whether JSON is printed, the picture and the exports asked
// for, and the files named, in order.
TEST(InspectOptions, OptionsAndTheirValuesMayComeAnywhereBeforeADoubleDash) {
  const struct {
    Arguments arguments;
    bool json;
    // Names are kept exactly as typed. The extension is compared without regard to letter case, so
    // "A.SVG" passes, and "-x.svg" is a valid name because it stands where a value is due.
    Arguments plots;
    Arguments exports;
    // The first "--" is dropped and everything after it is a file, even "--help" or "--plot". A
    // lone "-" and an empty argument are files as well.
    Arguments files;
  } cases[] = {
      {{"--plot=a.svg", "f"}, true, {"a.svg"}, {}, {"f"}},
      {{"--plot", "a.svg", "f"}, true, {"a.svg"}, {}, {"f"}},
      {{"--plot", "-x.svg", "f"}, true, {"-x.svg"}, {}, {"f"}},
      {{"--plot", "a.svg", "--plot=a.png", "f"}, true, {"a.svg", "a.png"}, {}, {"f"}},
      {{"--export", "a.csv", "--export=b.jdx", "f"}, true, {}, {"a.csv", "b.jdx"}, {"f"}},
      {{"--", "--help"}, true, {}, {}, {"--help"}},
      {{"f", "--", "-h"}, true, {}, {}, {"f", "-h"}},
      {{"-", "f"}, true, {}, {}, {"-", "f"}},
      {{"--plot", "A.SVG", "--export", "a.CSV", "f"}, true, {"A.SVG"}, {"a.CSV"}, {"f"}},
      {{"--no-json", "--export", "a.csv", "f"}, false, {}, {"a.csv"}, {"f"}},
      {{"f\xFF"}, true, {}, {}, {"f\xFF"}},
      {{""}, true, {}, {}, {""}},
      {{"--plot", "a.svg", "--", "-f"}, true, {"a.svg"}, {}, {"-f"}},
      {{"--", "--plot", "a.svg"}, true, {}, {}, {"--plot", "a.svg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // The second argument says that the build has plots; the test below passes false.
    const InspectOptions options = ParseInspectOptions(c.arguments, true);
    // An answer is what help or version would leave here, so its absence means that the line goes
    // on to inspect.
    EXPECT_FALSE(options.answer.has_value());
    EXPECT_EQ(options.json, c.json);
    EXPECT_EQ(options.plots, c.plots);
    EXPECT_EQ(options.exports, c.exports);
    EXPECT_EQ(options.files, c.files);
  }
}

// A build without Qt draws no plots: --plot is wrong usage there, said before anything else
// about the line, and its help says so where --plot is described.
TEST(InspectOptions, ABuildWithoutPlotsRefusesPlotsPlainly) {
  const std::string no_plots = UsageError("this build has no plots: --plot is not available");
  // The refusal comes before the checks on extension, number of files and missing FILE:
  // "--plot=a.jpg f g" breaks two of those rules and still gets this reason. Faults found while
  // reading the options come earlier still, as the last two cases show.
  const struct {
    Arguments arguments;
    std::string errors;
  } cases[] = {
      {{"--plot", "a.svg", "f"}, no_plots},
      {{"--plot=a.jpg", "f", "g"}, no_plots},
      {{"--export", "a.csv", "--plot", "a.svg"}, no_plots},
      {{"--plot"}, UsageError("missing value after '--plot'")},
      {{"--bogus", "--plot", "a.svg"}, UsageError("unknown option '--bogus'")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // The null writer is what makes this a build without plots.
    const Answer answer = Inspect(c.arguments, nullptr);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.errors, c.errors);
  }
  // Exports do not depend on plots and are still accepted.
  EXPECT_EQ(ParseInspectOptions({"--export", "a.csv", "f"}, false).exports, Arguments{"a.csv"});

  const std::string with_plots = HelpFixture();
  const Answer help = Inspect({"--help"}, nullptr);
  EXPECT_EQ(help.status, 0);
  // Has to match the help fixture byte for byte, so a change to the wording there must be made
  // here too.
  const std::string plot_lines =
      "      --plot PICTURE    draw the spectrum of the one FILE as PICTURE, an SVG or PNG\n"
      "                        image by its extension (.svg, .png); a converted record shows\n"
      "                        its normalised and its unscaled spectrum in two panels; may be\n"
      "                        given more than once\n";
  const std::size_t at = with_plots.find(plot_lines);
  // Stops here if the paragraph was not found, since the positions computed below would be
  // meaningless.
  ASSERT_NE(at, std::string::npos);
  // The expected help is the fixture with just this paragraph exchanged, so one fixture serves
  // both builds and any other difference between their help texts fails.
  EXPECT_EQ(help.out, with_plots.substr(0, at) +
                          "      --plot PICTURE    not in this build, which has no plots (exit "
                          "status 2)\n" +
                          with_plots.substr(at + plot_lines.size()));
}

}  // namespace
}  // namespace quorvane::inspect
