#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/io_result.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::platform {
namespace {

using testing::ReadFileBytes;
using testing::TempDrive;

int FilesIn(const std::string& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReplaceFileAtomically, WritesAndReplacesTheWholeFile) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("out.vxq");
  const std::vector<std::uint8_t> first(1000, 1), second(10, 2);
  ASSERT_TRUE(ReplaceFileAtomically(target, first));
  ASSERT_TRUE(ReplaceFileAtomically(target, second));
  EXPECT_EQ(ReadFileBytes(target), second);
  EXPECT_EQ(FilesIn(drive.Root()), 1);
}

TEST(ReplaceFileAtomically, AMissingFolderFailsWithPathNotFound) {
  TempDrive drive(TempDrive::Folders::kNone);
  FetchIoResult();
  EXPECT_FALSE(ReplaceFileAtomically(drive.File("missing/out.vxq"), std::vector<std::uint8_t>(3)));
  EXPECT_EQ(FetchIoResult(), 3);
}

TEST(ReplaceFileAtomically, AReadOnlyFolderKeepsTheEarlierFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("out.vxq");
  const std::vector<std::uint8_t> earlier(5, 9);
  ASSERT_TRUE(ReplaceFileAtomically(target, earlier));
  ::chmod(drive.Root().c_str(), 0555);
  FetchIoResult();
  EXPECT_FALSE(ReplaceFileAtomically(target, std::vector<std::uint8_t>(7, 1)));
  EXPECT_EQ(FetchIoResult(), 5);
  ::chmod(drive.Root().c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(target), earlier);
  EXPECT_EQ(FilesIn(drive.Root()), 1);
}

TEST(ReplaceFileAtomically, AFullDiskKeepsTheEarlierFileAndLeavesNoTemporary) {
  // /dev/full accepts the file but refuses every byte written to it with ENOSPC; a folder
  // cannot be made full here, so a target that is a link to it stands in for a full disk.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("out.vxq");
  const std::vector<std::uint8_t> earlier(5, 9);
  ASSERT_TRUE(ReplaceFileAtomically(target, earlier));
  const std::string temporary = target + ".saving-" + std::to_string(::getpid());
  std::filesystem::create_symlink("/dev/full", temporary);
  FetchIoResult();
  EXPECT_FALSE(ReplaceFileAtomically(target, std::vector<std::uint8_t>(7, 1)));
  EXPECT_EQ(FetchIoResult(), 101);
  EXPECT_EQ(ReadFileBytes(target), earlier);
  EXPECT_EQ(FilesIn(drive.Root()), 1);
}

}  // namespace
}  // namespace quorvane::platform
