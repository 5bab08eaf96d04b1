// Pictures in the window's process, which has a screen: a picture that states no resolution is
// saved back with the screen's, as Qt's own round trip saves it, whether the conversion
// rewrites it directly or has it decoded.
#include <QApplication>
#include <QImage>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "picture/bitmap_file.h"
#include "picture/resave_bitmap.h"
#include "support/record_builder.h"
#include "support/test_context.h"

namespace {

void PutResolution(std::vector<std::uint8_t>& file, std::uint32_t dots_per_metre) {
  for (std::size_t at : {std::size_t{38}, std::size_t{42}}) {
    for (std::size_t i = 0; i < 4; ++i) {
      file[at + i] = static_cast<std::uint8_t>(dots_per_metre >> (8 * i));
    }
  }
}

}  // namespace

class WindowPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void APictureWithoutAResolutionIsSavedBackAsQtWouldSaveIt() {
    const quorvane::picture::PictureDecoding decoding = quorvane::picture::InProcessDecoding();
    const int screen = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    QCOMPARE(decoding.default_dots_per_metre, screen);
    for (const std::uint32_t stated : {0u, 2835u}) {
      std::vector<std::uint8_t> file = quorvane::testing::SmallBitmap(5, 3, 0x10, 0x20, 0x30);
      PutResolution(file, stated);
      std::vector<std::uint8_t> saved;
      quorvane::picture::ResavedBitmap(file, decoding, saved);
      QCOMPARE(saved, quorvane::picture::ResaveThroughDecoder(file));
      const QImage shown = quorvane::picture::DecodeBitmap(saved);
      QCOMPARE(shown.dotsPerMeterX(), stated == 0 ? screen : static_cast<int>(stated));
      QCOMPARE(shown.pixel(4, 2), qRgb(0x30, 0x20, 0x10));
    }
  }
};

QTEST_MAIN(WindowPicturesTest)
#include "window_pictures_test.moc"
