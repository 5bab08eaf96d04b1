/*
 * Checks how file operations report failure through a shared IoResult instead of through
 * exceptions. Each UntypedFile is built on an IoResult, its operations leave a numeric code there,
 * and the test collects it with Fetch. Because Fetch also resets the code to 0, a check made after
 * it sees only what later operations reported.
 */
#include "conversion/untyped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "platform/io_result.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/unprivileged.h"

namespace quorvane::conversion {
namespace {

using platform::IoResult;
using testing::TempDrive;

TEST(IoResult, FetchingReturnsThePendingCodeAndClearsIt) {
  IoResult io;
  io.Set(5);
  io.Set(103);  // a later failure replaces the earlier one
  EXPECT_EQ(io.Fetch(), 103);
  EXPECT_EQ(io.Fetch(), 0);
}

struct OpenCase {
  const char* name;
  const char* relative_path;
  int32_t expected_code;
};

class OpenFailure : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenFailure, SetsTheOperatingSystemCode) {
  TempDrive drive;
  testing::WriteFileBytes(drive.File("locked.dat"), {1, 2, 3});
  ::chmod(drive.File("locked.dat").c_str(), 0);
  // Mode 0 denies the owner too, so handing over the drive does not make locked.dat readable.
  testing::GiveToUnprivilegedUser(drive.Root());
  // Opened as an ordinary user, since permissions do not bind the superuser. The child's
  // exit status is the code it fetched, or 200 when the file opened after all.
  const int status = testing::RunUnprivileged([&] {
    IoResult io;
    UntypedFile file(io);
    file.OpenForReading(drive.File(GetParam().relative_path));
    // An exit status keeps only 8 bits: the expected 2, 3 and 5 fit, and 200 matches none of them.
    if (file.IsOpen()) return 200;
    return static_cast<int>(io.Fetch());
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), GetParam().expected_code);
}

// POSIX open gives ENOENT for a missing file and a missing parent alike, so telling 2 from 3
// depends on whether the parent exists. It also lets a folder be opened for reading, so code 5 for
// ZOKA needs a separate refusal.
INSTANTIATE_TEST_SUITE_P(
    Codes, OpenFailure,
    ::testing::Values(OpenCase{"MissingFile", "absent.dat", 2},
                      OpenCase{"MissingFolder", "no-such-folder/absent.dat", 3},
                      OpenCase{"Folder", "ZOKA", 5}, OpenCase{"Unreadable", "locked.dat", 5}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(UntypedFile, OperationsOnAFileThatIsNotOpenFailWith103) {
  IoResult io;
  UntypedFile file(io);
  EXPECT_EQ(file.SizeInRecords(10), -1);
  EXPECT_EQ(io.Fetch(), 103);
  std::array<std::uint8_t, 4> buffer{};
  EXPECT_FALSE(file.Read(buffer));
  EXPECT_EQ(io.Fetch(), 103);
  EXPECT_FALSE(file.Write(buffer));
  EXPECT_EQ(io.Fetch(), 103);
  file.Close();
  EXPECT_EQ(io.Fetch(), 103);
}

TEST(UntypedFile, CountsWholeRecordsAndReportsAPartialRecordAs100) {
  TempDrive drive;
  testing::WriteFileBytes(drive.File("short.dat"), std::vector<std::uint8_t>(25, 7));
  IoResult io;
  UntypedFile file(io);
  file.OpenForReading(drive.File("short.dat"));
  // 25 bytes hold two records of 10; the remaining 5 are not counted.
  EXPECT_EQ(file.SizeInRecords(10), 2);
  std::array<std::uint8_t, 30> buffer{};
  // Asking for 30 bytes when 25 exist is a short read.
  EXPECT_FALSE(file.Read(buffer));
  EXPECT_EQ(io.Fetch(), 100);
  file.Close();
  EXPECT_EQ(io.Fetch(), 0);
}

TEST(UntypedFile, ReadsAFileThatIsReadOnly) {
  TempDrive drive;
  testing::WriteFileBytes(drive.File("ro.dat"), {9, 8, 7});
  ::chmod(drive.File("ro.dat").c_str(), 0444);
  IoResult io;
  UntypedFile file(io);
  file.OpenForReading(drive.File("ro.dat"));
  std::array<std::uint8_t, 3> buffer{};
  EXPECT_TRUE(file.Read(buffer));
  EXPECT_EQ(buffer[2], 7);
  EXPECT_EQ(io.Fetch(), 0);
}

TEST(UntypedFile, CreateInAMissingFolderFailsWithPathNotFound) {
  // Without ZOKA the parent is missing, so creating gives 3, as opening does.
  TempDrive drive(TempDrive::Folders::kNone);
  IoResult io;
  UntypedFile file(io);
  file.Create(drive.Zoka() + "/xxxx.BMP");
  EXPECT_EQ(io.Fetch(), 3);
}

}  // namespace
}  // namespace quorvane::conversion
