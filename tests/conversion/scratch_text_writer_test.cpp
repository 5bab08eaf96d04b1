#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/scratch_text_file.h"
#include "platform/errors.h"
#include "support/file_size_limit.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::conversion {
namespace {

std::string FileText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = testing::ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ScratchTextWriterTest, EndsEveryLineWithCarriageReturnAndLineFeed) {
  SpareBuffers spares;
  testing::TempDrive drive;
  const std::string path = drive.Temp() + "/N.txt";
  ScratchTextWriter writer(path, spares);
  writer.Write("12");
  writer.WriteLine("34");
  writer.WriteLine("");
  writer.WriteLine("\xe9\x01");
  writer.Close();
  EXPECT_EQ(FileText(path), "1234\r\n\r\n\xe9\x01\r\n");
}

// The new text is written over the old one, and the file ends where the new text ends.
TEST(ScratchTextWriterTest, AnExistingFileHoldsOnlyTheNewText) {
  SpareBuffers spares;
  testing::TempDrive drive;
  const std::string path = drive.Temp() + "/D.txt";
  for (const std::size_t old_size : {0, 2, 3, 100}) {
    testing::WriteFileBytes(path, std::vector<std::uint8_t>(old_size, 'x'));
    ScratchTextWriter writer(path, spares);
    writer.WriteLine("a");
    writer.Close();
    EXPECT_EQ(FileText(path), "a\r\n") << old_size;
  }
  {
    ScratchTextWriter nothing_written(path, spares);
    nothing_written.Close();
  }
  EXPECT_EQ(FileText(path), "");
}

TEST(ScratchTextWriterTest, CreatingInAMissingFolderRaisesInvalidFilename) {
  SpareBuffers spares;
  testing::TempDrive drive(testing::TempDrive::Folders::kZokaOnly);
  try {
    ScratchTextWriter writer(drive.Temp() + "/N.txt", spares);
    FAIL() << "created";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Code(), 3);
    EXPECT_EQ(error.Message(), "Invalid filename");
  }
}

TEST(ScratchTextWriterTest, FileIsStoredAndClosedWhenAnErrorPasses) {
  SpareBuffers spares;
  testing::TempDrive drive;
  const std::string path = drive.Temp() + "/Dnorm.txt";
  try {
    ScratchTextWriter writer(path, spares);
    writer.WriteLine("first");
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(FileText(path), "first\r\n");
  ScratchTextWriter again(path, spares);  // nothing holds the file
  again.Close();
  EXPECT_EQ(FileText(path), "");
}

TEST(ScratchTextWriterTest, FullDiskRaisesDiskFullOnClose) {
  SpareBuffers spares;
  testing::TempDrive drive;
  const std::string path = drive.Temp() + "/D.txt";
  ScratchTextWriter writer(path, spares);
  writer.WriteLine("does not fit");
  const testing::FileSizeLimit full_disk(4);
  try {
    writer.Close();
    FAIL() << "closed without error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Code(), 101);
    EXPECT_EQ(error.Message(), "Disk full");
  }
}

}  // namespace
}  // namespace quorvane::conversion
