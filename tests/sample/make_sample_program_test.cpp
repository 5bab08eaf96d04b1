/*
 * Runs the sample program through the shell, each test in its own temporary drive, and checks exit
 * status, both output streams and the files left behind. The tests go through one helper, which
 * keeps standard error apart from standard output so that each can be checked alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quorvane_version.h"
#include "records/measurement_record.h"
#include "support/program_runner.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::sample {
namespace {

namespace fs = std::filesystem;

// The program's exit status, standard output and standard error for `arguments`, run in the
// drive's root.
struct SampleRun {
  int status;
  std::vector<std::string> lines;
  std::string errors;
};

// `arguments` goes in unquoted, so the shell splits "a.dat b.dat" into two words; names with
// spaces or shell characters need their own quoting.
SampleRun RunMakeSample(const testing::TempDrive& drive, const std::string& arguments) {
  const std::string errors_file = drive.File(".errors");
  const testing::ProgramRun run = testing::RunCommandLine(
      "cd " + testing::ShellQuoted(drive.Root()) + " && " QUORVANE_MAKE_SAMPLE_PROGRAM " " +
      arguments + " 2>" + testing::ShellQuoted(errors_file));
  // The redirection truncates this file on each run, so runs sharing a drive don't see each
  // other's messages.
  const std::vector<std::uint8_t> errors = testing::ReadFileBytes(errors_file);
  return {run.status, run.lines, std::string(errors.begin(), errors.end())};
}

struct UsageCase {
  const char* arguments;
  const char* reason;
};

TEST(MakeSampleProgram, WrongUsageGivesOneLineAndAPointerToHelpAndExits2) {
  const UsageCase cases[] = {
      {"", "no FILE given"},
      {"a.dat b.dat", "unexpected argument 'b.dat'"},
      {"--bogus a.dat", "unknown option '--bogus'"},
      {"-x a.dat", "unknown option '-x'"},
      {"--help=yes", "unexpected value after '--help'"},
  };
  testing::TempDrive drive;
  for (const UsageCase& usage : cases) {
    SCOPED_TRACE(usage.arguments);
    const SampleRun run = RunMakeSample(drive, usage.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.errors, std::string("quorvane-make-sample: ") + usage.reason +
                              "\nTry 'quorvane-make-sample --help'.\n");
  }
  // Three of the cases name a.dat beside a mistake; none may create it.
  EXPECT_FALSE(fs::exists(drive.File("a.dat")));
}

TEST(MakeSampleProgram, HelpAndVersionGoToStandardOutput) {
  testing::TempDrive drive;
  for (const char* help : {"--help", "-h", "a.dat --help"}) {
    SCOPED_TRACE(help);
    const SampleRun run = RunMakeSample(drive, help);
    EXPECT_EQ(run.status, 0);
    // Stops here when there is no output, since front() on an empty vector is undefined.
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.front(), "Usage: quorvane-make-sample FILE");
    EXPECT_EQ(run.errors, "");
  }
  const SampleRun version = RunMakeSample(drive, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.lines, std::vector<std::string>{"quorvane-make-sample " QUORVANE_VERSION});
  EXPECT_FALSE(fs::exists(drive.File("a.dat")));
}

TEST(MakeSampleProgram, WritesOneMeasurementRecordToTheNamedFile) {
  testing::TempDrive drive;
  // After "--" a leading dash no longer marks an option, whereas "-x" above is refused as one.
  const SampleRun run = RunMakeSample(drive, "-- -sample.dat");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(fs::file_size(drive.File("-sample.dat")), records::TMeasurementRecord::kSize);
}

}  // namespace
}  // namespace quorvane::sample
