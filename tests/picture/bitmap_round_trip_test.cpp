#include "picture/bitmap_round_trip.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "conversion/resave_picture.h"
#include "picture/bitmap_file.h"
#include "picture/bitmap_fixtures.h"
#include "picture/bitmap_layout.h"
#include "picture/bmp_corpus.h"
#include "picture/generated_bitmaps.h"
#include "picture/picture_errors.h"
#include "picture/resave_bitmap.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::picture {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::BitmapSpec;
using testing::NamedBitmap;

// Qt's own load and save back, or nothing for a picture it refuses.
std::optional<Bytes> QtRoundTrip(const Bytes& file) {
  try {
    return ResaveThroughDecoder(file);
  } catch (const EInvalidGraphic&) {
    return std::nullopt;
  }
}

std::optional<Bytes> OwnRoundTrip(const Bytes& file) {
  // Without a screen, as this test runs, Qt gives new images 100 dots per inch.
  const PictureDecoding decoding{kDotsPerMetreWithoutScreen};
  Bytes out{1, 2, 3};
  try {
    ResavedBitmap(file, decoding, out);
    return out;
  } catch (const EInvalidGraphic&) {
    return std::nullopt;
  }
}

// A few bytes from `at`, for a failure message.
std::string Hex(const Bytes& bytes, std::size_t at) {
  std::string text;
  for (std::size_t i = at; i < std::min(bytes.size(), at + 8); ++i) {
    constexpr char kDigits[] = "0123456789abcdef";
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
    text += ' ';
  }
  return text;
}

struct Outcome {
  int saved = 0;
  int refused = 0;
};

// Every picture comes out of the round trip exactly as Qt's own writes it, or both refuse it.
Outcome ExpectSameAsQt(const std::vector<NamedBitmap>& bitmaps) {
  Outcome outcome;
  for (const NamedBitmap& bitmap : bitmaps) {
    const std::optional<Bytes> expected = QtRoundTrip(bitmap.file);
    const std::optional<Bytes> own = OwnRoundTrip(bitmap.file);
    ++(expected ? outcome.saved : outcome.refused);
    if (expected.has_value() != own.has_value()) {
      ADD_FAILURE() << bitmap.name
                    << (expected ? ": refused, but Qt loads it" : ": saved, but Qt refuses it");
    } else if (expected && *expected != *own) {
      std::size_t at = 0;
      while (at < std::min(expected->size(), own->size()) && (*expected)[at] == (*own)[at]) ++at;
      ADD_FAILURE() << bitmap.name << ": differs from Qt's at byte " << at << " of "
                    << expected->size() << " (own " << own->size() << "): Qt's "
                    << Hex(*expected, at) << ", own " << Hex(*own, at);
    }
  }
  return outcome;
}

std::vector<NamedBitmap> BitmapsUnder(const fs::path& folder) {
  std::vector<NamedBitmap> bitmaps;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".bmp") continue;
    bitmaps.push_back({fs::relative(entry.path(), folder).string(),
                       testing::ReadFileBytes(entry.path().string())});
  }
  return bitmaps;
}

TEST(RoundTripBitmap, WritesWhatQtWritesForGeneratedPictures) {
  const Outcome outcome = ExpectSameAsQt(testing::GeneratedBitmaps());
  // Qt loads none of the 52- and 56-byte headers nor two-bit pictures, and loads the rest.
  EXPECT_GT(outcome.saved, 1000);
  EXPECT_GT(outcome.refused, 200);
}

TEST(RoundTripBitmap, WritesWhatQtWritesForTheBitmapSuite) {
  const testing::BmpCorpus found = testing::FindBmpCorpus();
  if (found.state == testing::BmpCorpus::State::kLeftOut) GTEST_SKIP() << found.note;
  ASSERT_EQ(found.state, testing::BmpCorpus::State::kFound) << found.note;
  const Outcome outcome = ExpectSameAsQt(BitmapsUnder(found.folder));
  EXPECT_GE(outcome.saved, 27) << "every good picture is saved";
}

TEST(RoundTripBitmap, WritesWhatQtWritesForFuzzFindsAndFixtures) {
  std::vector<NamedBitmap> bitmaps = BitmapsUnder(QUORVANE_BITMAP_REGRESSIONS);
  const std::vector<NamedBitmap> fixtures = BitmapsUnder(QUORVANE_PICTURE_FIXTURES);
  bitmaps.insert(bitmaps.end(), fixtures.begin(), fixtures.end());
  ASSERT_GE(bitmaps.size(), 4u);
  ExpectSameAsQt(bitmaps);
}

// Pictures with a few bytes changed, the headers most often: what one reader refuses, the
// other refuses too, and what both load comes out the same.
TEST(RoundTripBitmap, WritesWhatQtWritesForDamagedPictures) {
  std::mt19937 random(20261215);
  const std::vector<NamedBitmap> originals = testing::GeneratedBitmaps();
  std::vector<NamedBitmap> damaged;
  for (int i = 0; i < 6000; ++i) {
    const NamedBitmap& original = originals[random() % originals.size()];
    Bytes file = original.file;
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < changes; ++c) {
      const bool in_headers = random() % 4 != 0;
      const std::size_t range = in_headers ? std::min<std::size_t>(file.size(), 70) : file.size();
      const std::size_t at = random() % range;
      file[at] = random() % 2 == 0 ? static_cast<std::uint8_t>(random())
                                   : static_cast<std::uint8_t>(file[at] ^ (1u << (random() % 8)));
    }
    damaged.push_back({original.name + ", damaged " + std::to_string(i), file});
  }
  const Outcome outcome = ExpectSameAsQt(damaged);
  EXPECT_GT(outcome.saved, 1000);
  EXPECT_GT(outcome.refused, 1000);
}

// Qt refuses a colour picture whose image would pass its 128 MiB allocation limit.
TEST(RoundTripBitmap, RefusesWhatQtsAllocationLimitRefuses) {
  for (const std::int32_t rows : {1024, 1025}) {
    const BitmapSpec spec{.width = 32768, .height = rows, .bit_count = 16};
    const Bytes file = testing::MakeBitmap(spec);
    const std::optional<Bytes> expected = QtRoundTrip(file);
    EXPECT_EQ(expected.has_value(), rows == 1024);
    EXPECT_TRUE(expected == OwnRoundTrip(file)) << rows << " rows";
  }
}

TEST(RoundTripBitmap, MissingResolutionTakesTheProgramsAndAStatedOneIsKept) {
  const Bytes file = testing::MakeBitmap(
      {.width = 3, .height = 2, .dots_per_metre_x = 0, .dots_per_metre_y = -4000});
  Bytes out;
  RoundTripBitmap(file, 1234, out);
  EXPECT_EQ(layout::LoadInt32(out, layout::kXPelsPerMeter), 1234);
  EXPECT_EQ(layout::LoadInt32(out, layout::kYPelsPerMeter), -4000);
}

// A process without a window has no screen, and Qt then gives new images 100 dots per inch:
// the resolution the command-line tool writes for pictures that state none.
TEST(RoundTripBitmap, ScreenlessResolutionIsQtsOwn) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr) << "this test needs a process without a window";
  EXPECT_EQ(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX(), kDotsPerMetreWithoutScreen);
  EXPECT_EQ(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterY(), kDotsPerMetreWithoutScreen);
  EXPECT_EQ(InProcessDecoding().default_dots_per_metre, kDotsPerMetreWithoutScreen);
}

TEST(ResavedBitmap, EmptyFileStaysEmptyAndAFaultyOneIsRefused) {
  const PictureDecoding decoding{kDotsPerMetreWithoutScreen};
  Bytes out{9, 9};
  ResavedBitmap(Bytes{}, decoding, out);
  EXPECT_TRUE(out.empty());
  out = {9, 9};
  EXPECT_THROW(ResavedBitmap(Bytes{'B', 'M', 1, 2, 3}, decoding, out), EInvalidGraphic);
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
  EXPECT_EQ(Bytes(shown.begin(), shown.end()), once);

  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  fs::last_write_time(path, long_ago);
  conversion::ResaveExportedPicture(context);
  EXPECT_EQ(testing::ReadFileBytes(path), once);
  EXPECT_EQ(fs::last_write_time(path), long_ago);
}

}  // namespace
}  // namespace quorvane::picture
