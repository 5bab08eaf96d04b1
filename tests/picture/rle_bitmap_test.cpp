#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "picture/bitmap_check.h"
#include "picture/bitmap_fixtures.h"
#include "picture/bmp_corpus.h"
#include "picture/rle_bitmap.h"
#include "support/record_builder.h"

namespace quorvane::picture {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

QImage ReadWithQt(const Bytes& file) {
  QByteArray data(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  return reader.read();
}

// Pictures whose streams paint every pixel, which the Qt reader decodes fully.
std::vector<std::pair<std::string, Bytes>> CompletePictures() {
  std::vector<std::pair<std::string, Bytes>> pictures = {
      {"eight bits", testing::RunLengthBitmap(8, 4, 2, {0x102030, 0xFFFFFF, 0xC00000},
                                              {1, 2, 0, 3, 0, 1, 2, 0, 0, 0, 4, 1, 0, 1})},
      {"four bits", testing::RunLengthBitmap(4, 5, 2, {0x000000, 0x00FF00, 0x0000FF},
                                             {5, 0x12, 0, 0, 0, 5, 0x21, 0x02, 0x10, 0, 0, 1})},
  };
  // The corpus adds two pictures of another program where it is found; CI requires it in the
  // corpus's own tests.
  const testing::BmpCorpus corpus = testing::FindBmpCorpus();
  const fs::path folder = corpus.folder / "good";
  for (const char* name : {"pal8rle.bmp", "pal4rle.bmp"}) {
    if (corpus.state == testing::BmpCorpus::State::kFound && fs::exists(folder / name)) {
      pictures.emplace_back(name, testing::ReadFileBytes((folder / name).string()));
    }
  }
  return pictures;
}

// The decoder replaces the Qt reader for run-length encoded files; where the reader is right,
// the picture must not change: same indices, palette and resolution.
TEST(RleBitmap, CompleteStreamsDecodeAsTheQtReaderDecodesThem) {
  for (const auto& [name, file] : CompletePictures()) {
    SCOPED_TRACE(name);
    ASSERT_EQ(FindBitmapFault(file), BitmapFault::kNone);
    ASSERT_TRUE(IsRunLengthEncoded(file));
    const QImage expected = ReadWithQt(file);
    const QImage decoded = DecodeRunLengthBitmap(file);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(decoded.format(), expected.format());
    ASSERT_EQ(decoded.size(), expected.size());
    EXPECT_EQ(decoded.colorTable(), expected.colorTable());
    EXPECT_EQ(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        ASSERT_EQ(decoded.pixelIndex(x, y), expected.pixelIndex(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(RleBitmap, OnlyRunLengthCompressionIsDecodedHere) {
  EXPECT_FALSE(IsRunLengthEncoded(testing::SmallBitmap()));
  EXPECT_FALSE(IsRunLengthEncoded(testing::BitFieldsBitmap(16, 0xF800, 0x07E0, 0x001F)));
  EXPECT_TRUE(IsRunLengthEncoded(testing::Rle8Bitmap(2, 1, {2, 1, 0, 1})));
}

}  // namespace
}  // namespace quorvane::picture
