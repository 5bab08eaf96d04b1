#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

struct UsageCase {
  const char* arguments;
  const char* first_error_line;
};

TEST(ConvertOptions, WrongUsageGivesOneLineAndAPointerToHelpAndExits2) {
  const UsageCase cases[] = {
      {"--x", "quorvane-convert: unknown option '--x'"},
      {"--jsn somefile", "quorvane-convert: unknown option '--jsn'"},
      {"--x=5 somefile", "quorvane-convert: unknown option '--x'"},
      {"-q somefile", "quorvane-convert: unknown option '-q'"},
      {"somefile --quiet --bogus", "quorvane-convert: unknown option '--bogus'"},
      {"--json=yes somefile", "quorvane-convert: unexpected value after '--json'"},
      {"", "quorvane-convert: no file or folder given"},
      {"--quiet --json", "quorvane-convert: no file or folder given"},
  };
  TempDrive drive;
  for (const UsageCase& usage : cases) {
    SCOPED_TRACE(usage.arguments);
    const FullRun run = RunCapturingErrors(drive, usage.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.errors,
              std::string(usage.first_error_line) + "\nTry 'quorvane-convert --help'.\n");
  }
  EXPECT_FALSE(fs::exists(drive.File("somefile.vxq")));
}

TEST(ConvertOptions, HelpDescribesUsageOptionsAndExitStatusForHelp2man) {
  for (const char* option : {"--help", "-h", "x --help"}) {
    SCOPED_TRACE(option);
    const RunResult run = RunProgram(std::string(option) + " 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], "Usage: quorvane-convert [OPTION]... FILE|FOLDER...");
    const std::vector<std::string> wanted{
        "Options:",      "  -h, --help", "      --version", "      --json", "      --skip-existing",
        "      --quiet", "Exit status:"};
    for (const std::string& start : wanted) {
      EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(), [&](const std::string& line) {
        return line.rfind(start, 0) == 0;
      })) << start;
    }
  }
}

TEST(ConvertOptions, VersionIsTheProjectVersion) {
  const RunResult run = RunProgram("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{"quorvane-convert " QUORVANE_PROJECT_VERSION,
                                      "Copyright (C) 2026 Quorvane spectroscopy team.",
                                      "Licence: proprietary, all rights reserved. It may be used "
                                      "and copied within the laboratory only."}));
}

TEST(ConvertOptions, DoubleDashEndsOptionsSoANameMayStartWithADash) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("--json"));
  const RunResult run = RunProgram("-- --json 2>/dev/null", "cd " + Quoted(drive.Root()) + " &&");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.lines.empty());  // --json was a file, not the option
  EXPECT_TRUE(fs::exists(drive.File("--json.vxq")));
}

}  // namespace
}  // namespace quorvane::cli
