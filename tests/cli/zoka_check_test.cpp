#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "child_program.h"
#include "cli_runner.h"
#include "support/scoped_environment_variable.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

struct MissingFolderCase {
  TempDrive::Folders folders;
  const char* drive_below_root;  // where drive C is inside the temporary folder
  const char* missing;           // the folder the line names, below drive C
};

// The line names the real folder and a command that makes both; after that command, the
// same run converts.
TEST(ZokaCheck, AMissingFolderStopsTheRunBeforeTheFirstFileWithTheCommandThatMakesIt) {
  const MissingFolderCase cases[] = {
      {TempDrive::Folders::kNone, "", "/ZOKA"},
      {TempDrive::Folders::kZokaOnly, "", "/ZOKA/TEMP"},
      {TempDrive::Folders::kNone, "/drive c's", "/ZOKA"},
  };
  for (const MissingFolderCase& missing : cases) {
    TempDrive drive(missing.folders);
    SCOPED_TRACE(missing.missing);
    const std::string drive_c = drive.Root() + missing.drive_below_root;
    fs::create_directories(drive_c);
    testing::ScopedEnvironmentVariable drive_variable("QUORVANE_DRIVE_C", drive_c.c_str());
    fs::create_directories(drive.File("in"));
    GoodRecord().WriteTo(drive.File("in/a.dat"));
    GoodRecord().WriteTo(drive.File("b.dat"));
    const std::string arguments =
        "--json " + Quoted(drive.File("in")) + " " + Quoted(drive.File("b.dat"));

    const FullRun run = RunCapturingErrors(drive, arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines.empty());
    const std::string command = "mkdir -p " + Quoted(drive_c + "/ZOKA/TEMP");
    const std::string plain_command = "mkdir -p " + drive_c + "/ZOKA/TEMP";
    const std::string line_start = "quorvane-convert: folder " + drive_c + missing.missing +
                                   " does not exist; create it with: ";
    EXPECT_TRUE(run.errors == line_start + command + "\n" ||
                run.errors == line_start + plain_command + "\n")
        << run.errors;
    EXPECT_FALSE(fs::exists(drive.File("in/a.dat.vxq")));
    EXPECT_FALSE(fs::exists(drive.File("b.dat.vxq")));
    EXPECT_FALSE(fs::exists(drive_c + "/ZOKA/xxxx.BMP"));

    const std::string given_command =
        run.errors.substr(line_start.size(), run.errors.size() - line_start.size() - 1);
    ASSERT_EQ(std::system(given_command.c_str()), 0) << given_command;
    EXPECT_EQ(RunProgram(arguments + " 2>/dev/null").status, 0);
    EXPECT_TRUE(fs::exists(drive.File("b.dat.vxq")));
  }
}

// ZOKA is there, but the folder above it may not be searched: the command that makes it would
// fail as well, so the line gives the system's reason instead.
TEST(ZokaCheck, AFolderThatCannotBeReachedIsNamedWithTheSystemsReason) {
  TempDrive drive(TempDrive::Folders::kNone);
  OpenToEveryone(drive.Root());
  const std::string drive_c = drive.File("c");
  fs::create_directories(drive_c + "/ZOKA/TEMP");
  testing::ScopedEnvironmentVariable drive_variable("QUORVANE_DRIVE_C", drive_c.c_str());
  GoodRecord().WriteTo(drive.File("s.dat"));
  ASSERT_EQ(::chmod(drive.File("s.dat").c_str(), 0644), 0);
  // Readable, not searchable, for the unprivileged user the program runs as.
  ASSERT_EQ(::chmod(drive_c.c_str(), 0666), 0);
  ChildSetup setup;
  setup.standard_error = drive.File("errors.txt");
  setup.unprivileged = true;
  ChildProgram run({drive.File("s.dat")}, setup);
  const int status = run.Wait();
  ::chmod(drive_c.c_str(), 0755);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(TextOfFile(setup.standard_error),
            "quorvane-convert: cannot reach the folder " + drive_c + "/ZOKA: Permission denied\n");
  EXPECT_FALSE(fs::exists(drive.File("s.dat.vxq")));
}

}  // namespace
}  // namespace quorvane::cli
