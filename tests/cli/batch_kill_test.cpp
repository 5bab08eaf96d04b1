// A batch killed at any of the calls that make its saves durable (the flushes and renames,
// which run beside the next file's conversion) leaves every converted file as it was or whole
// and new, and the next run converts them all and leaves no temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

bool StraceRuns() {
  return testing::RunCommandLine("strace -f -o /dev/null true >/dev/null 2>&1 && echo yes").lines ==
         std::vector<std::string>{"yes"};
}

constexpr int kFiles = 3;
const std::vector<std::uint8_t> kOld(7, 'o');

std::string Source(const TempDrive& drive, int i) {
  return drive.File("in/" + std::to_string(i) + ".dat");
}

TEST(BatchKill, AKillAtAnyFlushOrRenameLeavesEveryTargetOldOrNew) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot trace here";
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("lone.dat"));
  ASSERT_EQ(RunProgram(Quoted(drive.File("lone.dat")) + " 2>/dev/null").status, 0);
  const auto converted = testing::ReadFileBytes(drive.File("lone.dat.vxq"));
  fs::create_directories(drive.File("in"));
  for (const char* call : {"fsync", "rename", "linkat"}) {
    // Until the call is made no more: the run that then goes through ends the case.
    bool completed = false;
    for (int when = 1; !completed && when < 40; ++when) {
      SCOPED_TRACE(std::string(call) + " " + std::to_string(when));
      for (int i = 0; i < kFiles; ++i) {
        GoodRecord().WriteTo(Source(drive, i));
        testing::WriteFileBytes(Source(drive, i) + ".vxq", kOld);
      }
      const RunResult run = testing::RunCommandLine(
          "ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null -e inject=" + std::string(call) +
          ":signal=SIGKILL:when=" + std::to_string(when) + " " + QUORVANE_CONVERT_PROGRAM + " " +
          Quoted(drive.File("in")) + " >/dev/null 2>&1");
      completed = run.status == 0;
      for (int i = 0; i < kFiles; ++i) {
        // A new file is whole: as long as the lone run's (whose date may differ by now).
        const auto bytes = testing::ReadFileBytes(Source(drive, i) + ".vxq");
        EXPECT_TRUE(bytes == kOld || bytes.size() == converted.size()) << i;
        if (completed) {
          EXPECT_NE(bytes, kOld) << i;
        }
      }
      // Whatever a killed run left, the next run removes.
      ASSERT_EQ(RunProgram(Quoted(drive.File("in")) + " >/dev/null 2>&1").status, 0);
      for (const auto& entry : fs::directory_iterator(drive.File("in"))) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
      }
    }
    EXPECT_TRUE(completed) << call << " is made more often than the test allows for";
  }
}

}  // namespace
}  // namespace quorvane::cli
