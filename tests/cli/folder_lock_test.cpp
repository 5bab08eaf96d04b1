// quorvane-convert where the ZOKA folder cannot be locked, made so by strace: no file is
// converted without the lock unless --no-lock says that no other conversion uses the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "support/required_tool.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

// Every flock fails as on a network file system without a lock service. LeakSanitizer cannot
// run in a traced process, so it is left out there.
constexpr const char* kWithoutLocks =
    "ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null -e inject=flock:error=ENOLCK";

class FolderLock : public ::testing::Test {
 protected:
  void SetUp() override {
    QUORVANE_REQUIRE_TOOL(testing::StraceRuns(), "strace, tracing allowed");
    GoodRecord().WriteTo(drive_.File("s1.dat"));
    GoodRecord().WriteTo(drive_.File("s2.dat"));
  }

  TempDrive drive_;
  const std::string sources_ = Quoted(drive_.File("s1.dat")) + " " + Quoted(drive_.File("s2.dat"));
};

TEST_F(FolderLock, AFolderThatCannotBeLockedFailsEveryFileAndNamesTheFolderAndTheReason) {
  const FullRun run = RunCapturingErrors(drive_, sources_, kWithoutLocks);
  EXPECT_EQ(run.status, 1);
  const std::string reason = ": Cannot lock the folder " + drive_.Zoka() +
                             " (No locks available); the file was not converted, as another "
                             "conversion could use the folder at the same time\n";
  for (const char* source : {"s1.dat", "s2.dat"}) {
    EXPECT_NE(run.errors.find(drive_.File(source) + reason), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(drive_.File(source) + ".vxq")) << source;
  }
  EXPECT_NE(run.errors.find("converted 0, failed 2, skipped 0\n"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(drive_.Zoka() + "/xxxx.BMP"));
  EXPECT_TRUE(fs::is_empty(drive_.Temp()));
}

TEST_F(FolderLock, NoLockConvertsWithoutTheLockAndSavesAll) {
  const FullRun run = RunCapturingErrors(drive_, "--no-lock " + sources_, kWithoutLocks);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find("Cannot lock"), std::string::npos) << run.errors;
  for (const char* source : {"s1.dat", "s2.dat"}) {
    EXPECT_EQ(fs::file_size(drive_.File(source) + ".vxq"), 3'564'928u) << source;
  }
}

}  // namespace
}  // namespace quorvane::cli
