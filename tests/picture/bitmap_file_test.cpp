/*
 * Checks how the exported picture, xxxx.BMP in the ZOKA folder of a temporary drive, is decoded
 * and written back in place. A test plants bytes at that path, calls LoadAndShowExportedPicture
 * with the drive's root, and compares the image returned with the file that the same call leaves
 * behind. Since one call both reads and saves, the file is planted anew before a further load and
 * examined only afterwards. Bad contents are expected to raise EInvalidGraphic. EFOpenError covers
 * both a failed open and a failed write back, so those tests tell the two apart by message.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ostream>

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/bitmap_file.h"
#include "picture/bitmap_fixtures.h"
#include "picture/bitmap_layout.h"
#include "picture/picture_errors.h"
#include "platform/errors.h"
#include "platform/os_error.h"
#include "support/file_size_limit.h"
#include "support/record_builder.h"
#include "support/shown_picture.h"
#include "support/temp_drive.h"
#include "support/unprivileged.h"

namespace quorvane::picture {
namespace {

using testing::ReadFileBytes;
using testing::TempDrive;
using testing::WriteFileBytes;

// Reads the file with Qt directly, as a second opinion on what was saved. Naming the format keeps
// Qt from detecting another one; a file it cannot decode gives a null image, which has no pixels
// to match.
QImage DecodeFile(const std::string& path) {
  return QImage(QString::fromStdString(path), "BMP");
}

TEST(LoadAndResaveBitmap, LoadsASmallBitmapAndSavesTheSamePixelsBack) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  // The last three arguments are blue, green and red, the order of the bytes in the file, hence
  // the reversed qRgb(0x80, 0x40, 0x20) expected below.
  WriteFileBytes(path, testing::SmallBitmap(4, 3, 0x20, 0x40, 0x80));

  const QImage shown = testing::LoadAndShowExportedPicture(drive.Root());

  ASSERT_EQ(shown.size(), QSize(4, 3));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(shown.pixel(x, y), qRgb(0x80, 0x40, 0x20));
  }
  const std::vector<std::uint8_t> saved = ReadFileBytes(path);
  // Stops the test here if the file is too short for the two signature bytes indexed next.
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], 'B');
  EXPECT_EQ(saved[1], 'M');
  EXPECT_EQ(testing::AsArgb32(DecodeFile(path)), testing::AsArgb32(shown));
}

TEST(LoadAndResaveBitmap, KeepsRowOrderOfRunLengthAndTopDownBitmaps) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  // Bottom row black, top row white.
  WriteFileBytes(path, testing::Rle8Bitmap(2, 2, {2, 0, 0, 0, 2, 1, 0, 1}));
  // In the stream, 2,0 is a run of two pixels of entry 0, 0,0 ends the line, 2,1 is a run of entry
  // 1 and 0,1 ends the bitmap. Rows are stored bottom first, so the second run lands at y = 0.
  const QImage rle = testing::LoadAndShowExportedPicture(drive.Root());
  EXPECT_EQ(rle.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(rle.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(testing::AsArgb32(DecodeFile(path)), testing::AsArgb32(rle));

  auto top_down = testing::SmallBitmap(1, 2, 0, 0, 0);
  // The pixels start after 54 bytes of headers, and a row of one 3-byte pixel is padded to 4, so
  // 54 + 4 is the blue byte of the second row.
  top_down[54 + 4] = 0xFF;  // second stored row, blue
  // A negative height marks the rows as stored top first, which puts the blue pixel at y = 1; with
  // height 2 it would show at y = 0.
  testing::Put32(top_down, layout::kHeight, static_cast<std::uint32_t>(-2));
  WriteFileBytes(path, top_down);
  const QImage shown = testing::LoadAndShowExportedPicture(drive.Root());
  EXPECT_EQ(shown.pixel(0, 1), qRgb(0, 0, 255));
  EXPECT_EQ(testing::AsArgb32(DecodeFile(path)), testing::AsArgb32(shown));
}

// ImageMagick runs each row of an odd-width picture to its padded length; the pixels past the
// width are dropped, as Pillow drops them.
TEST(LoadAndResaveBitmap, RunLengthRowsPaddedPastTheWidthShowThePictureWithinIt) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  // Works on a copy, because the load writes the picture back to the file it read.
  WriteFileBytes(path, ReadFileBytes(QUORVANE_PICTURE_FIXTURES "/rle8-odd-width.bmp"));
  const QImage expected(QUORVANE_PICTURE_FIXTURES "/rle8-odd-width.ppm", "PPM");
  // Also catches a reference picture that failed to load, as a null image has no such size.
  ASSERT_EQ(expected.size(), QSize(43, 6));

  const QImage shown = testing::LoadAndShowExportedPicture(drive.Root());

  EXPECT_EQ(testing::AsArgb32(shown), testing::AsArgb32(expected));
  EXPECT_EQ(testing::AsArgb32(DecodeFile(path)), testing::AsArgb32(expected));
}

// A 4 x 3 picture whose palette entry 0 is not black, so that pixels left unpainted in the
// decoded image's memory would not pass for entry 0.
TEST(LoadAndResaveBitmap, PixelsARunLengthStreamSkipsShowPaletteEntryZero) {
  constexpr QRgb kEntry0 = qRgb(0x33, 0x66, 0x99);
  constexpr QRgb kWhite = qRgb(255, 255, 255);
  constexpr QRgb kRed = qRgb(255, 0, 0);
  // Stream values index the palette written below: 0 is kEntry0, 1 is white and 2 is red.
  struct SkipCase {
    const char* name;
    std::uint16_t bit_count;
    std::vector<std::uint8_t> stream;
    std::vector<std::vector<QRgb>> rows;  // top row first
  };
  // The first stream paints two white pixels, ends the line, paints one red and stops, leaving the
  // top row untouched. In the second, 0,2,2,1 moves two right and one up from x = 1, so the red
  // pixel lands at x = 3 of the middle row. In the third, 0,2,1,0 moves one right, then 3,0x12
  // alternates the two halves of its byte: entries 1, 2, 1.
  const std::vector<SkipCase> cases = {
      {"early end of line and end of bitmap",
       8,
       {2, 1, 0, 0, 1, 2, 0, 1},
       {{kEntry0, kEntry0, kEntry0, kEntry0},
        {kRed, kEntry0, kEntry0, kEntry0},
        {kWhite, kWhite, kEntry0, kEntry0}}},
      {"moves right and up",
       8,
       {1, 1, 0, 2, 2, 1, 1, 2, 0, 0, 4, 1, 0, 1},
       {{kWhite, kWhite, kWhite, kWhite},
        {kEntry0, kEntry0, kEntry0, kRed},
        {kWhite, kEntry0, kEntry0, kEntry0}}},
      {"four bits",
       4,
       {0, 2, 1, 0, 3, 0x12, 0, 0, 2, 0x21, 0, 1},
       {{kEntry0, kEntry0, kEntry0, kEntry0},
        {kRed, kWhite, kEntry0, kEntry0},
        {kEntry0, kWhite, kRed, kWhite}}},
  };
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path, testing::RunLengthBitmap(c.bit_count, 4, 3, {0x336699, 0xFFFFFF, 0xFF0000},
                                                  c.stream));
    const QImage shown = testing::LoadAndShowExportedPicture(drive.Root());
    // Decoded after the load, so this is the file as saved back; skipped pixels must have the
    // entry's colour there too, not only in the image shown.
    const QImage saved = DecodeFile(path);
    ASSERT_EQ(shown.size(), QSize(4, 3));
    ASSERT_EQ(saved.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(shown.pixel(x, y), c.rows[y][x]) << x << "," << y;
        EXPECT_EQ(saved.pixel(x, y), c.rows[y][x]) << x << "," << y;
      }
    }
  }
}

TEST(LoadAndResaveBitmap, EmptyFileIsAnEmptyPictureSavedBackEmpty) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  WriteFileBytes(path, {});

  EXPECT_TRUE(testing::LoadAndShowExportedPicture(drive.Root()).isNull());

  struct stat info {};
  // Fails if the file was removed, so the empty picture must still exist with length zero.
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 0);
}

// A faulty file and its label. The label becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct InvalidCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

std::vector<InvalidCase> InvalidCases() {
  auto planes = testing::SmallBitmap();
  testing::Put16(planes, layout::kPlanes, 2);
  auto truncated = testing::SmallBitmap(4, 3);
  // Rows here take 12 bytes, so losing 7 leaves the last stored row with 5.
  truncated.resize(truncated.size() - 7);
  // The second row's literal run of two pixels holds one.
  auto rle_cut = testing::Rle8Bitmap(2, 2, {2, 0, 0, 0, 0, 2, 1});
  // Three pixels on a row padded to four.
  auto rle_overrun = testing::Rle8Bitmap(3, 2, {5, 0, 0, 0, 3, 1, 0, 1});
  return {
      {"NotStartingWithBM", {'M', 'B', 0, 0, 0, 0}},
      {"OneByte", {'B'}},
      {"TextFile", {'h', 'e', 'l', 'l', 'o', '\n'}},
      {"TwoPlanes", planes},
      {"PixelArrayCutOff", truncated},
      {"RunLengthCutOff", rle_cut},
      {"RunLengthPastTheRowPadding", rle_overrun},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InvalidCase; without it, failures would print the struct as raw bytes.
void PrintTo(const InvalidCase& c, std::ostream* out) {
  *out << c.name;
}

class LoadAndResaveInvalid : public ::testing::TestWithParam<InvalidCase> {};

// The load fails before anything is saved, so the file keeps its bytes.
TEST_P(LoadAndResaveInvalid, RaisesInvalidGraphicAndLeavesTheFile) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  WriteFileBytes(path, GetParam().bytes);
  try {
    testing::LoadAndShowExportedPicture(drive.Root());
    FAIL() << "no error raised";
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.Message(), "Bitmap image is not valid");
  }
  EXPECT_EQ(ReadFileBytes(path), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadAndResaveInvalid, ::testing::ValuesIn(InvalidCases()),
                         [](const auto& case_info) { return case_info.param.name; });

// Returns the message for the caller to compare. The fallback text matches no expected message, so
// a load that succeeds fails the test; other exceptions pass through.
std::string OpenErrorMessage(const TempDrive& drive) {
  try {
    testing::LoadAndShowExportedPicture(drive.Root());
  } catch (const EFOpenError& error) {
    return error.Message();
  }
  return "no EFOpenError raised";
}

TEST(LoadAndResaveBitmap, MissingFileOrFolderNamesThePathAndTheCause) {
  {
    // With the folder present only the file is missing, which gives the "file" wording; the block
    // below lacks the folder too and gives "path". Both messages show the C: path, not the
    // temporary one.
    TempDrive drive(TempDrive::Folders::kZokaOnly);
    EXPECT_EQ(OpenErrorMessage(drive),
              "Cannot open file \"C:\\ZOKA\\xxxx.BMP\". The system cannot find the file specified");
  }
  {
    TempDrive drive(TempDrive::Folders::kNone);
    EXPECT_EQ(OpenErrorMessage(drive),
              "Cannot open file \"C:\\ZOKA\\xxxx.BMP\". The system cannot find the path specified");
  }
}

TEST(LoadAndResaveBitmap, FileThatCannotBeWrittenBackRaisesCannotCreate) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  WriteFileBytes(path, testing::SmallBitmap());
  // Still readable, so the load gets past opening and decoding and fails only at the write back.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  testing::GiveToUnprivilegedUser(drive.Root());
  // Loaded as an ordinary user, since permissions do not bind the superuser.
  const int status = testing::RunUnprivileged([&] {
    // The outcome travels back as an exit status, decoded below, so each way to fail has its own
    // number.
    try {
      testing::LoadAndShowExportedPicture(drive.Root());
      return 10;
    } catch (const EFOpenError& error) {
      return error.Message() == "Cannot create file \"C:\\ZOKA\\xxxx.BMP\". Access is denied" ? 0
                                                                                              : 11;
    }
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no error raised, 11: another message";
}

// Works for the superuser too, whom file permissions do not stop.
TEST(LoadAndResaveBitmap, WriteBackThatRunsOutOfRoomRaisesCannotCreate) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  WriteFileBytes(path, testing::SmallBitmap());
  std::string message = "no error raised";
  {
    // Lower than the size of the headers alone, so the write back cannot complete, while reading
    // is unaffected. The block ends the limit before the result is checked.
    const testing::FileSizeLimit limit(16);
    try {
      testing::LoadAndShowExportedPicture(drive.Root());
    } catch (const EFOpenError& error) {
      message = error.Message();
    }
  }
  EXPECT_EQ(message, "Cannot create file \"C:\\ZOKA\\xxxx.BMP\". " +
                         platform::OsErrorText(platform::OsErrorCode(EFBIG, path)));
}

}  // namespace
}  // namespace quorvane::picture
