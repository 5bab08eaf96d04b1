#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/good_record.h"
#include "support/program_runner.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::picture {
namespace {

using testing::TempDrive;

// The exported picture is loaded and saved back in the middle of the conversion; a picture
// whose run-length rows run past its width must not end the conversion there.
TEST(PictureConversion, RunLengthPictureWithPaddedRowsConvertsAndIsExportedAsShown) {
  TempDrive drive;
  const std::string source = drive.File("sample.dat");
  testing::GoodRecord()
      .Picture(testing::ReadFileBytes(QUORVANE_PICTURE_FIXTURES "/rle8-odd-width.bmp"))
      .WriteTo(source);

  const testing::ProgramRun run = testing::RunCommandLine(
      "LC_ALL=C " QUORVANE_CONVERT_PROGRAM " " + testing::ShellQuoted(source) + " 2>" +
      testing::ShellQuoted(drive.File("errors.txt")));

  const auto errors = testing::ReadFileBytes(drive.File("errors.txt"));
  EXPECT_EQ(run.status, 0) << std::string(errors.begin(), errors.end());
  ASSERT_TRUE(std::filesystem::exists(source + ".vxq"));
  EXPECT_EQ(std::filesystem::file_size(source + ".vxq"), 3'564'928u);
  const QImage exported(QString::fromStdString(drive.Zoka() + "/xxxx.BMP"), "BMP");
  const QImage expected(QUORVANE_PICTURE_FIXTURES "/rle8-odd-width.ppm", "PPM");
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(exported.convertToFormat(QImage::Format_RGB32),
            expected.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace quorvane::picture
