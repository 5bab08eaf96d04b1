/*
 * Checks that DirectResave, which makes the resaved bitmap without the decoder, writes byte for
 * byte what ResaveThroughDecoder writes. Samples are generated in memory or read from the corpus
 * folder, and ExpectDirectEqualsDecoder runs both ways on them and counts the pictures the direct
 * path took. Later tests check how ResavedBitmap chooses between the direct path, the decoder and
 * refusal, and that ResaveExportedPicture leaves a file alone when it already holds the result.
 */
#include "picture/direct_resave.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "conversion/resave_picture.h"
#include "picture/bitmap_check.h"
#include "picture/bitmap_file.h"
#include "picture/bitmap_fixtures.h"
#include "picture/bmp_corpus.h"
#include "picture/resave_bitmap.h"
#include "platform/errors.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::picture {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::Put16;
using testing::Put32;

// For generated samples the name is more than a label: the first test reads the depth and variant
// from it to decide whether the direct path must take the picture. Renaming a sample can therefore
// change what is expected of it.
struct Sample {
  std::string name;
  Bytes file;
};

// An uncompressed bitmap with a 40-byte header: `palette` entries (of grey) before the pixels,
// rows of a pattern whose padding bytes are not zero, `gap` unused bytes before the pixels.
Bytes Uncompressed(int width, int height, int bits, std::uint32_t palette, std::uint32_t gap = 0) {
  // Rows are rounded up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // units, so 12 bytes of which 9 hold pixels.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width * bits) + 31) / 32 * 4;
  // A negative height means top-down rows. Only the size calculation uses the absolute value; the
  // header keeps the sign.
  const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
  // 54 is the 14-byte file header plus the 40-byte info header. With 256 palette entries and no
  // gap the pixels start at 1078.
  const std::uint32_t offset = 54 + 4 * palette + gap;
  Bytes file(offset + stride * rows, 0);
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, static_cast<std::uint32_t>(file.size()));
  Put32(file, 10, offset);
  Put32(file, 14, 40);
  Put32(file, 18, static_cast<std::uint32_t>(width));
  Put32(file, 22, static_cast<std::uint32_t>(height));
  Put16(file, 26, 1);
  Put16(file, 28, static_cast<std::uint16_t>(bits));
  Put32(file, 34, stride * rows);
  Put32(file, 38, 2835);
  Put32(file, 42, 2835);
  Put32(file, 46, palette);
  for (std::uint32_t i = 0; i < palette; ++i) {
    // Spreads the greys evenly from 0 to 255: with 16 entries the step is 17. A single entry
    // divides by 1 instead of 0 and comes out black.
    const auto grey = static_cast<std::uint8_t>(i * 255 / (palette > 1 ? palette - 1 : 1));
    file[54 + 4 * i] = file[55 + 4 * i] = file[56 + 4 * i] = grey;
  }
  // The pattern runs through the row padding too, so a difference in how the two ways treat
  // padding shows up in the comparison.
  for (std::size_t i = offset; i < file.size(); ++i)
    file[i] = static_cast<std::uint8_t>(i * 29 + 7);
  return file;
}

// Pictures of every depth, palette size, orientation, resolution and compression.
std::vector<Sample> GeneratedSamples() {
  std::vector<Sample> samples;
  for (const int bits : {1, 4, 8, 16, 24, 32}) {
    // 2, 16 or 256 entries for 1, 4 and 8 bits; deeper pictures need no palette.
    const std::uint32_t full_palette = bits <= 8 ? 1u << bits : 0;
    // At 24 bits these widths cover rows with 1, 3, 1 and 0 padding bytes.
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {17, 5}, {64, 3}}) {
      const std::string size =
          std::to_string(bits) + "-bit " + std::to_string(width) + "x" + std::to_string(height);
      const Bytes plain = Uncompressed(width, height, bits, full_palette);
      samples.push_back({size, plain});
      samples.push_back({size + " top-down", Uncompressed(width, -height, bits, full_palette)});
      // With the gap the pixels of a 24-bit picture start at 60 instead of 54, so a reader has to
      // follow the offset field rather than assume that pixels come right after the header.
      samples.push_back(
          {size + " gap before pixels", Uncompressed(width, height, bits, full_palette, 6)});
      Bytes trailing = plain;
      // The size field keeps the old length, so these nine bytes lie beyond both the pixels and
      // the stated end of the file.
      trailing.insert(trailing.end(), 9, 0x5A);
      samples.push_back({size + " trailing bytes", trailing});
      for (const std::int32_t resolution : {0, -1, 1, 3780}) {
        Bytes stated = plain;
        Put32(stated, 38, static_cast<std::uint32_t>(resolution));
        // The value 1 is paired with a vertical 0, which gives a picture that states one axis and
        // lacks the other. The other values apply to both axes.
        Put32(stated, 42, static_cast<std::uint32_t>(resolution == 1 ? 0 : resolution));
        samples.push_back({size + " resolution " + std::to_string(resolution), stated});
      }
      Bytes wrong_sizes = plain;
      // File size, image size and reserved bytes all disagree with the real contents, yet the
      // pixels can still be found from the offset, width, height and depth.
      Put32(wrong_sizes, 2, 12345);
      Put32(wrong_sizes, 34, 0);
      Put32(wrong_sizes, 6, 0xDEADBEEF);
      samples.push_back({size + " wrong sizes and reserved", wrong_sizes});
      if (bits <= 8) {
        // For 8 bits this gives 1, 129 and 255 entries. For 1 bit the middle value is 2, the full
        // palette, and is skipped.
        for (const std::uint32_t used : {1u, full_palette / 2 + 1, full_palette - 1}) {
          if (used == 0 || used >= full_palette) continue;
          Bytes short_palette = Uncompressed(width, height, bits, used);
          samples.push_back({size + " palette of " + std::to_string(used), short_palette});
        }
      } else {
        samples.push_back({size + " with a palette", Uncompressed(width, height, bits, 16)});
      }
    }
  }
  // The stream reads: four pixels of entry 1, end of line, four pixels of entry 0, end of bitmap.
  // Rows are stored bottom-up, so the lower row is white and the upper one black.
  samples.push_back({"8-bit run-length", testing::Rle8Bitmap(4, 2, {4, 1, 0, 0, 4, 0, 0, 1})});
  samples.push_back({"16-bit bit fields", testing::BitFieldsBitmap(16, 0xF800, 0x07E0, 0x001F)});
  samples.push_back(
      {"32-bit bit fields", testing::BitFieldsBitmap(32, 0xFF0000, 0x00FF00, 0x0000FF)});
  Bytes v4 = Uncompressed(3, 2, 24, 0);
  Put32(v4, 14, 108);  // a larger header: its extra fields are read from the pixels
  samples.push_back({"24-bit with a 108-byte header", v4});
  return samples;
}

std::vector<Sample> CorpusSamples() {
  std::vector<Sample> samples;
  const testing::BmpCorpus found = testing::FindBmpCorpus();
  // ADD_FAILURE does not leave the function, so a required but missing corpus marks the test as
  // failed and then returns no samples. A corpus that was left out returns none without a failure.
  if (found.state == testing::BmpCorpus::State::kMissing) ADD_FAILURE() << found.note;
  if (found.state != testing::BmpCorpus::State::kFound) return samples;
  const fs::path corpus = found.folder;
  for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
    if (entry.path().extension() != ".bmp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    samples.push_back({fs::relative(entry.path(), corpus).string(),
                       Bytes(std::istreambuf_iterator<char>(in), {})});
  }
  return samples;
}

// Every checked picture that the direct path takes must come out exactly as the decoder's
// round trip writes it; the kinds it is meant for must be taken.
void ExpectDirectEqualsDecoder(const std::vector<Sample>& samples, int& taken) {
  // A fresh QImage carries the resolution Qt gives to new images in this process, so both ways
  // fill in the same value for pictures that state none.
  const int default_resolution = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    // Faulty samples are passed over, because the comparison covers only pictures that pass the
    // check.
    if (FindBitmapFault(sample.file) != BitmapFault::kNone) continue;
    // The starting bytes serve both outcomes: a refusal must leave them as they are, and a success
    // must replace them, not append to them.
    Bytes direct{1, 2, 3};
    const bool made = DirectResave(sample.file, default_resolution, direct);
    if (!made) {
      EXPECT_EQ(direct, (Bytes{1, 2, 3})) << "a refused picture leaves the output alone";
      continue;
    }
    // Adds to the caller's count, which has to start at 0. The callers check it, so a direct path
    // that refused everything could not pass unnoticed.
    ++taken;
    EXPECT_EQ(direct, ResaveThroughDecoder(sample.file));
  }
}

TEST(DirectResave, WritesWhatTheDecoderRoundTripWritesForGeneratedPictures) {
  const std::vector<Sample> samples = GeneratedSamples();
  int taken = 0;
  ExpectDirectEqualsDecoder(samples, taken);
  // 24 and 32 bits, four sizes, nine variants each: all but the negative resolution.
  EXPECT_EQ(taken, 2 * 4 * 9);
  for (const Sample& sample : samples) {
    // The name decides: "24-bit with a 108-byte header" is ruled out by "header" and "32-bit bit
    // fields" by "fields", while "24-bit 3x2 resolution 1" stays in.
    const bool meant = sample.name.find("-bit") != std::string::npos &&
                       (sample.name.starts_with("24-bit ") || sample.name.starts_with("32-bit ")) &&
                       sample.name.find("header") == std::string::npos &&
                       sample.name.find("fields") == std::string::npos &&
                       sample.name.find("resolution -1") == std::string::npos;
    Bytes out;
    // Only the choice to take or refuse is compared here; the bytes were compared above.
    EXPECT_EQ(DirectResave(sample.file, 3937, out), meant) << sample.name;
  }
}

TEST(DirectResave, WritesWhatTheDecoderRoundTripWritesForTheBitmapSuite) {
  const std::vector<Sample> samples = CorpusSamples();
  // Skipping does not hide a missing required corpus, as the failure recorded by CorpusSamples
  // still stands.
  if (samples.empty()) GTEST_SKIP() << testing::FindBmpCorpus().note;
  int taken = 0;
  ExpectDirectEqualsDecoder(samples, taken);
  EXPECT_GE(taken, 3) << "the suite's plain 24- and 32-bit pictures take the direct path";
}

TEST(DirectResave, StatedResolutionIsKeptAndAMissingOneTakesTheDefault) {
  Bytes file = Uncompressed(2, 2, 24, 0);
  // One axis is missing and the other stated, which shows that each is handled on its own.
  Put32(file, 38, 0);
  Put32(file, 42, 4000);
  Bytes out;
  // ASSERT ends the test on a refusal, since the lines below index into `out`.
  ASSERT_TRUE(DirectResave(file, 1234, out));
  // Joins the two low bytes of the field: 1234 is 0x04D2, so byte 38 holds D2 and byte 39 holds
  // 04.
  EXPECT_EQ(out[38] | out[39] << 8, 1234);
  EXPECT_EQ(out[42] | out[43] << 8, 4000);
}

// A process without a window has no screen, and Qt then gives new images 100 dots per inch:
// the resolution the command-line tool writes for pictures that state none.
TEST(DirectResave, ScreenlessResolutionIsQtsOwn) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr) << "this test needs a process without a window";
  EXPECT_EQ(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX(), kDotsPerMetreWithoutScreen);
  EXPECT_EQ(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterY(), kDotsPerMetreWithoutScreen);
}

// The decoder is asked only for pictures the direct path does not take, and the bytes are the
// round trip's either way.
TEST(ResavedBitmap, DecodesOnlyWhatTheDirectPathCannot) {
  int decoded = 0;
  // The decoder passed in does the real round trip and counts its calls through the captured
  // reference, so `decoded` must outlive `decoding`.
  const PictureDecoding decoding{kDotsPerMetreWithoutScreen,
                                 [&decoded](std::span<const std::uint8_t> file, Bytes& out) {
                                   ++decoded;
                                   out = ResaveThroughDecoder(file);
                                 }};
  const struct {
    const char* name;
    Bytes picture;
    int decodes;
  } cases[] = {
      {"32-bit top-down", Uncompressed(5, -3, 32, 0), 0},
      {"24-bit without resolution", Uncompressed(7, 2, 24, 0), 0},
      {"8-bit", Uncompressed(4, 4, 8, 256), 1},
      {"run-length", testing::Rle8Bitmap(4, 2, {4, 1, 0, 0, 4, 0, 0, 1}), 1},
      {"empty", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes picture = c.picture;
    // Uncompressed always states a resolution, so it is cleared here for this case. Wrapping the
    // literal in std::string compares the text rather than two pointers.
    if (c.name == std::string("24-bit without resolution")) {
      Put32(picture, 38, 0);
      Put32(picture, 42, 0);
    }
    // The counter is shared by all cases and has to start again for each.
    decoded = 0;
    Bytes out{9, 9, 9};
    ResavedBitmap(picture, decoding, out);
    // This call goes to the decoder directly and not through the counting function, so it does not
    // affect `decoded`.
    EXPECT_EQ(out, ResaveThroughDecoder(picture));
    EXPECT_EQ(decoded, c.decodes);
  }
}

// Five bytes are too short for even the 14-byte file header. The decoder passed in only sets a
// flag and throws nothing, so the exception has to come from ResavedBitmap itself.
TEST(ResavedBitmap, FaultyPictureIsRefusedWithoutReachingTheDecoder) {
  bool decoder_called = false;
  const PictureDecoding decoding{
      kDotsPerMetreWithoutScreen,
      [&](std::span<const std::uint8_t>, Bytes&) { decoder_called = true; }};
  Bytes out;
  EXPECT_THROW(ResavedBitmap(Bytes{'B', 'M', 1, 2, 3}, decoding, out), EInvalidGraphic);
  EXPECT_FALSE(decoder_called);
}

// The conversion saves the exported picture back only when that changes its bytes: a file that
// already holds them keeps its time.
TEST(ResaveExportedPicture, AFileThatHoldsTheRoundTripIsLeftAlone) {
  testing::TempDrive drive;
  conversion::ConversionContext context = testing::TestContext(drive.Root());
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  const Bytes picture = testing::Rle8Bitmap(4, 2, {4, 1, 0, 0, 4, 0, 0, 1});
  testing::WriteFileBytes(path, picture);
  const auto shown = conversion::ResaveExportedPicture(context);
  const Bytes once = testing::ReadFileBytes(path);
  EXPECT_EQ(once, ResaveThroughDecoder(picture));
  // The returned bytes must match what is now on disk.
  EXPECT_EQ(Bytes(shown.begin(), shown.end()), once);

  // A time one year back cannot be mistaken for that of a write made during the test.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  fs::last_write_time(path, long_ago);
  // The file now holds the round trip's own output, and resaving that must give the same bytes
  // again; otherwise this second run would write and move the time.
  conversion::ResaveExportedPicture(context);
  EXPECT_EQ(testing::ReadFileBytes(path), once);
  EXPECT_EQ(fs::last_write_time(path), long_ago);
}

}  // namespace
}  // namespace quorvane::picture
