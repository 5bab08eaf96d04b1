// What a file's lines add to the conversion's messages: a picture kept as stored with
// --keep-invalid-pictures, a record without spectrum points.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "records/converted_record.h"
#include "records/measurement_record.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using records::ConvertedLayout;
using records::MeasurementLayout;
using testing::TempDrive;

// A converted record without what depends on the moment (the dates) and on the picture.
std::vector<std::uint8_t> WithoutDatesAndPicture(const std::string& path) {
  std::vector<std::uint8_t> bytes = testing::ReadFileBytes(path);
  if (bytes.size() != ConvertedLayout::kSize) return bytes;
  std::fill_n(bytes.begin() + ConvertedLayout::kDate1, 3 * 8, 0);
  std::fill_n(bytes.begin() + MeasurementLayout::kPictureSize, 4, 0);
  std::fill_n(bytes.begin() + MeasurementLayout::kPictureData, MeasurementLayout::kPictureCapacity,
              0);
  return bytes;
}

// Pictures that the conversion refuses as "Bitmap image is not valid".
std::vector<std::vector<std::uint8_t>> InvalidPictures() {
  std::vector<std::uint8_t> not_a_bitmap(300, 0x55);
  std::vector<std::uint8_t> two_planes = testing::SmallBitmap();
  two_planes[26] = 2;  // the plane count of the header
  return {not_a_bitmap, two_planes};
}

TEST(KeepInvalidPictures, ARecordWithAnInvalidPictureConvertsWithItsPictureAsStored) {
  for (const std::vector<std::uint8_t>& picture : InvalidPictures()) {
    SCOPED_TRACE(picture.size());
    TempDrive drive;
    const std::string file = drive.File("damaged.dat");
    const std::string reference = drive.File("reference.dat");
    GoodRecord().Picture(picture).WriteTo(file);
    GoodRecord().WriteTo(reference);
    const std::string in_root = "cd " + Quoted(drive.Root()) + " &&";

    // Without the option nothing changes: the file fails and nothing is saved.
    FullRun run = RunCapturingErrors(drive, "damaged.dat", in_root);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "damaged.dat: Bitmap image is not valid\nconverted 0, failed 1, skipped 0\n");
    EXPECT_FALSE(fs::exists(file + ".vxq"));

    run = RunCapturingErrors(drive, "--keep-invalid-pictures --json damaged.dat reference.dat",
                             in_root);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors,
              "damaged.dat: Bitmap image is not valid; its picture is kept as stored\n"
              "damaged.dat: Saved in the same directory\n"
              "reference.dat: Saved in the same directory\n"
              "converted 2, failed 0, skipped 0\n");
    ASSERT_EQ(run.lines.size(), 2u);
    const QJsonObject damaged = JsonObjectOf(run.lines[0]);
    EXPECT_EQ(damaged["invalid_picture"], true);
    EXPECT_EQ(damaged["saved"], true);
    EXPECT_TRUE(damaged["error"].isNull());
    EXPECT_EQ(Utf8(damaged["fields"]["StaticText9"]), "  3");
    EXPECT_FALSE(JsonObjectOf(run.lines[1]).contains("invalid_picture"));

    // The rest of the record is converted as for any record.
    EXPECT_TRUE(WithoutDatesAndPicture(file + ".vxq") ==
                WithoutDatesAndPicture(reference + ".vxq"));
    const std::vector<std::uint8_t> saved = testing::ReadFileBytes(file + ".vxq");
    ASSERT_EQ(saved.size(), ConvertedLayout::kSize);
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(),
                           saved.begin() + MeasurementLayout::kPictureData));

    // The exported picture is the stored bytes, not loaded or saved back.
    run = RunCapturingErrors(drive, "--keep-invalid-pictures --quiet damaged.dat", in_root);
    EXPECT_EQ(run.errors,
              "damaged.dat: Bitmap image is not valid; its picture is kept as stored\n"
              "converted 1, failed 0, skipped 0\n");
    EXPECT_TRUE(testing::ReadFileBytes(drive.Zoka() + "/xxxx.BMP") == picture);
  }
}

TEST(ConversionNotes, ARecordWithoutSpectrumPointsSaysSoOnItsLineEvenWhenQuiet) {
  TempDrive drive;
  GoodRecord().Lines({}).WriteTo(drive.File("empty.dat"));
  GoodRecord().WriteTo(drive.File("full.dat"));
  const std::string in_root = "cd " + Quoted(drive.Root()) + " &&";
  FullRun run = RunCapturingErrors(drive, "empty.dat full.dat", in_root);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "empty.dat: the record has no spectrum points (LineCount 0)\n"
            "empty.dat: Saved in the same directory\n"
            "full.dat: Saved in the same directory\n"
            "converted 2, failed 0, skipped 0\n");
  run = RunCapturingErrors(drive, "--quiet empty.dat", in_root);
  EXPECT_EQ(run.errors,
            "empty.dat: the record has no spectrum points (LineCount 0)\n"
            "converted 1, failed 0, skipped 0\n");
}

}  // namespace
}  // namespace quorvane::cli
