#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/source_list.h"
#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

std::string ErrorText(const TempDrive& drive) {
  const auto bytes = testing::ReadFileBytes(drive.File("errors.txt"));
  return {bytes.begin(), bytes.end()};
}

TEST(ExpandSources, AFolderStandsForItsFilesInSortedOrderWithoutConvertedOnes) {
  TempDrive drive(TempDrive::Folders::kNone);
  fs::create_directories(drive.File("data/b"));
  for (const char* name :
       {"data/z.dat", "data/a.dat", "data/b/m.dat", "data/a.dat.vxq", "data/with blank.dat"}) {
    testing::WriteFileBytes(drive.File(name), {1});
  }
  fs::create_symlink(drive.File("data"), drive.File("data/b/loop"));  // a link back up
  fs::create_symlink(drive.File("data/self"), drive.File("data/self"));
  std::vector<std::string> reported;
  const auto sources =
      ExpandSources({drive.File("data"), drive.File("single.dat")},
                    [&](const std::string& path, const std::string&) { reported.push_back(path); });
  EXPECT_EQ(sources,
            (std::vector<std::string>{drive.File("data/a.dat"), drive.File("data/b/m.dat"),
                                      drive.File("data/with blank.dat"), drive.File("data/z.dat"),
                                      drive.File("single.dat")}));
  EXPECT_EQ(reported, std::vector<std::string>{drive.File("data/self")});
}

TEST(ConvertCommand, ConvertsAFolderAndSummarisesTheRun) {
  TempDrive drive;
  fs::create_directories(drive.File("in/sub"));
  GoodRecord().WriteTo(drive.File("in/one.dat"));
  GoodRecord().WriteTo(drive.File("in/sub/two\nlines \xFF.dat"));
  GoodRecord().WriteTo(drive.File("in/short.dat"), 0, 10);
  const RunResult run =
      RunProgram("--json " + Quoted(drive.File("in")) + " 2>" + Quoted(drive.File("errors.txt")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines.size(), 3u);
  EXPECT_TRUE(fs::exists(drive.File("in/one.dat.vxq")));
  EXPECT_TRUE(fs::exists(drive.File("in/sub/two\nlines \xFF.dat.vxq")));
  EXPECT_NE(ErrorText(drive).find("converted 2, failed 1, skipped 0\n"), std::string::npos)
      << ErrorText(drive);
}

TEST(ConvertCommand, SkipExistingLeavesOutSourcesWithANewerConvertedFile) {
  TempDrive drive;
  fs::create_directories(drive.File("in"));
  GoodRecord().WriteTo(drive.File("in/old.dat"));
  GoodRecord().WriteTo(drive.File("in/new.dat"));
  ASSERT_EQ(RunProgram(Quoted(drive.File("in")) + " 2>/dev/null").status, 0);
  // The source changed after its conversion: it is converted again.
  const auto later = fs::last_write_time(drive.File("in/new.dat.vxq")) + std::chrono::seconds(5);
  fs::last_write_time(drive.File("in/new.dat"), later);
  const RunResult run = RunProgram("--skip-existing " + Quoted(drive.File("in")) + " 2>" +
                                   Quoted(drive.File("errors.txt")));
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(ErrorText(drive).find("converted 1, failed 0, skipped 1\n"), std::string::npos)
      << ErrorText(drive);
}

TEST(ConvertCommand, WritesNothingButConvertedFilesAndTheZokaFolders) {
  TempDrive drive;
  fs::create_directories(drive.File("in"));
  GoodRecord().WriteTo(drive.File("in/a.dat"));
  ASSERT_EQ(RunProgram(Quoted(drive.File("in")) + " 2>/dev/null").status, 0);
  std::vector<std::string> in_folder;
  for (const auto& entry : fs::directory_iterator(drive.File("in"))) {
    in_folder.push_back(entry.path().filename().string());
  }
  std::sort(in_folder.begin(), in_folder.end());
  EXPECT_EQ(in_folder, (std::vector<std::string>{"a.dat", "a.dat.vxq"}));
  EXPECT_TRUE(fs::exists(drive.Temp() + "/Dnorm.txt"));
}

}  // namespace
}  // namespace quorvane::cli
