#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "cli/convert_command.h"
#include "cli/convert_options.h"
#include "cli_runner.h"
#include "platform/output_descriptor.h"
#include "platform/regular_file.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;
using Arguments = std::vector<std::string>;

// What the program prints and returns for a command line that converts nothing.
struct CommandOutcome {
  int status;
  std::string out;
  std::string errors;
};

// A scratch file that stands in for a standard stream, written as the program writes to its
// streams, and removed when it goes.
class ScratchStream {
 public:
  explicit ScratchStream(const fs::path& folder, const std::string& name)
      : path_((folder / name).string()) {
    platform::OpenedFile opened = platform::CreateRegularFile(path_);
    if (!opened.file.IsOpen()) throw std::runtime_error("no scratch file for the output");
    stream_.emplace(std::move(opened.file));
  }
  platform::OutputDescriptor& Stream() { return *stream_; }
  // The text written; the stream is closed first.
  std::string Contents() {
    stream_.reset();
    const std::vector<std::uint8_t> bytes = testing::ReadFileBytes(path_);
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  std::string path_;
  std::optional<platform::OutputDescriptor> stream_;
};

// A folder of its own for the streams, which leaves alone the drive a test may have made.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("quorvane-streams-" + std::to_string(random()));
    fs::create_directory(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

CommandOutcome RunInProcess(const Arguments& arguments) {
  const ScratchFolder folder;
  ScratchStream out(folder.Path(), "out.txt");
  ScratchStream errors(folder.Path(), "errors.txt");
  const int status = RunConvert(arguments, out.Stream(), errors.Stream());
  return {status, out.Contents(), errors.Contents()};
}

struct UsageCase {
  Arguments arguments;
  const char* reason;
};

TEST(ConvertOptions, WrongUsageGivesOneLineAndAPointerToHelpAndExits2) {
  const UsageCase cases[] = {
      {{"--x"}, "unknown option '--x'"},
      {{"--jsn", "somefile"}, "unknown option '--jsn'"},
      {{"--x=5", "somefile"}, "unknown option '--x'"},
      {{"-q", "somefile"}, "unknown option '-q'"},
      {{"somefile", "--quiet", "--bogus"}, "unknown option '--bogus'"},
      {{"--json=yes", "somefile"}, "unexpected value after '--json'"},
      {{}, "no file or folder given"},
      {{"--quiet", "--json"}, "no file or folder given"},
      {{"somefile", "--output-dir"}, "missing value after '--output-dir'"},
      {{"--output-dir=", "somefile"}, "empty folder name after '--output-dir'"},
      {{"--output-dir", "", "somefile"}, "empty folder name after '--output-dir'"},
  };
  for (const UsageCase& usage : cases) {
    SCOPED_TRACE(::testing::PrintToString(usage.arguments));
    const ConvertOptions options = ParseConvertOptions(usage.arguments);
    ASSERT_TRUE(options.answer.has_value());
    EXPECT_EQ(options.answer->kind, command_line::FrameAnswer::Kind::kWrongUsage);
    EXPECT_EQ(options.answer->reason, usage.reason);
    const CommandOutcome outcome = RunInProcess(usage.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.errors, std::string("quorvane-convert: ") + usage.reason +
                                  "\nTry 'quorvane-convert --help'.\n");
  }
}

// The program itself, started as a user starts it: the same lines and status, nothing saved.
TEST(ConvertOptions, TheProgramReportsWrongUsageOnStandardError) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("somefile"));
  const FullRun run =
      RunCapturingErrors(drive, "--jsn somefile", "cd " + Quoted(drive.Root()) + " &&");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_EQ(run.errors,
            "quorvane-convert: unknown option '--jsn'\nTry 'quorvane-convert --help'.\n");
  EXPECT_FALSE(fs::exists(drive.File("somefile.vxq")));
}

TEST(ConvertOptions, HelpDescribesUsageOptionsAndExitStatusForHelp2man) {
  for (const Arguments& arguments :
       {Arguments{"--help"}, Arguments{"-h"}, Arguments{"x", "--help"}}) {
    SCOPED_TRACE(arguments.front());
    const ConvertOptions options = ParseConvertOptions(arguments);
    ASSERT_TRUE(options.answer.has_value());
    EXPECT_EQ(options.answer->kind, command_line::FrameAnswer::Kind::kHelp);
    const CommandOutcome outcome = RunInProcess(arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, ConvertHelpText());
    EXPECT_EQ(outcome.errors, "");
  }
  const std::string help = ConvertHelpText();
  EXPECT_EQ(help.rfind("Usage: quorvane-convert [OPTION]... FILE|FOLDER...\n", 0), 0u);
  for (const char* start :
       {"\nOptions:\n", "\n  -h, --help", "\n      --version", "\n      --json",
        "\n      --skip-existing", "\n      --quiet", "\n      --no-lock", "\n      --verbose",
        "\n      --keep-invalid-pictures\n", "\n      --output-dir DIR\n", "\nExit status:\n"}) {
    EXPECT_NE(help.find(start), std::string::npos) << start;
  }
}

TEST(ConvertOptions, VersionIsTheProjectVersion) {
  const CommandOutcome outcome = RunInProcess({"--version"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "quorvane-convert " QUORVANE_PROJECT_VERSION
                         "\nCopyright (C) 2026 Quorvane spectroscopy team.\n"
                         "Licence: proprietary, all rights reserved. It may be used and copied "
                         "within the laboratory only.\n");
}

TEST(ConvertOptions, OutputDirTakesTheNextWordOrTheValueAfterTheEqualsSign) {
  EXPECT_EQ(ParseConvertOptions({"x"}).output_dir, std::nullopt);
  EXPECT_EQ(ParseConvertOptions({"--output-dir", "out", "x"}).output_dir, "out");
  EXPECT_EQ(ParseConvertOptions({"--output-dir=a b/", "x"}).output_dir, "a b/");
  const ConvertOptions options = ParseConvertOptions({"--output-dir", "--json", "x"});
  EXPECT_EQ(options.output_dir, "--json");
  EXPECT_FALSE(options.json);
  EXPECT_EQ(options.paths, Arguments{"x"});
}

TEST(ConvertOptions, DoubleDashEndsOptionsSoANameMayStartWithADash) {
  const ConvertOptions options = ParseConvertOptions({"--quiet", "--", "--json", "-h"});
  EXPECT_FALSE(options.answer.has_value());
  EXPECT_TRUE(options.quiet);
  EXPECT_FALSE(options.json);
  EXPECT_EQ(options.paths, (Arguments{"--json", "-h"}));
}

// Command lines that convert nothing, each with what the program writes on standard output,
// or the reason it gives on standard error for wrong usage, which ends with status 2.
TEST(ConvertOptions, HelpVersionAndWrongUsageAreAnsweredByteForByte) {
  const std::string kHelp = ConvertHelpText();
  const std::string kVersion = "quorvane-convert " QUORVANE_PROJECT_VERSION
                               "\nCopyright (C) 2026 Quorvane spectroscopy team.\n"
                               "Licence: proprietary, all rights reserved. It may be used and "
                               "copied within the laboratory only.\n";
  const struct {
    Arguments arguments;
    std::string out;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandOutcome outcome = RunInProcess(c.arguments);
    EXPECT_EQ(outcome.out, c.out);
    if (c.reason.empty()) {
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.errors, "");
    } else {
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
    std::string switches;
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
    ASSERT_FALSE(options.answer.has_value());
    std::string switches;
    for (const auto& [set, name] : {std::pair{options.json, "json"},
                                    {options.skip_existing, "skip-existing"},
                                    {options.quiet, "quiet"},
                                    {options.no_lock, "no-lock"},
                                    {options.verbose, "verbose"},
                                    {options.keep_invalid_pictures, "keep-invalid-pictures"}}) {
      if (set) switches += (switches.empty() ? "" : " ") + std::string(name);
    }
    EXPECT_EQ(switches, c.switches);
    EXPECT_EQ(options.paths, c.paths);
  }
}

}  // namespace
}  // namespace quorvane::cli
