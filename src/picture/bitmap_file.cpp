#include "picture/bitmap_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/bitmap_check.h"
#include "picture/picture_errors.h"
#include "picture/rle_bitmap.h"

namespace quorvane::picture {
namespace {

// A pixel whose index lies beyond a short palette shows black. The writer would store such
// a picture with fewer bits per pixel, cutting those indices to real colours, so the
// palette is filled up with black to every index the pixels can hold.
void FillPalette(QImage& image) {
  if (image.colorCount() == 0 || image.depth() > 8) return;
  const int indices = 1 << image.depth();
  if (image.colorCount() >= indices) return;
  QList<QRgb> palette = image.colorTable();
  palette.resize(indices, qRgb(0, 0, 0));
  image.setColorTable(palette);
}

QImage ReadWithQt(std::span<const std::uint8_t> bytes) {
  // Qt reads chars; the checked bytes are handed over without a copy.
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage Decode(std::span<const std::uint8_t> bytes) {
  if (FindBitmapFault(bytes) != BitmapFault::kNone) throw EInvalidGraphic();
  QImage image = IsRunLengthEncoded(bytes) ? DecodeRunLengthBitmap(bytes) : ReadWithQt(bytes);
  if (image.isNull()) throw EInvalidGraphic();
  // The bitmap writer keeps no alpha channel; the picture shown is the one saved back.
  if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_RGB32);
  FillPalette(image);
  return image;
}

void Encode(const QImage& image, QByteArray& encoded) {
  encoded.resize(0);
  if (image.isNull()) return;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) throw EInvalidGraphic();
}

std::span<const std::uint8_t> BytesOf(const QByteArray& array) {
  return {reinterpret_cast<const std::uint8_t*>(array.constData()),
          static_cast<std::size_t>(array.size())};
}

}  // namespace

QImage DecodeBitmap(std::span<const std::uint8_t> file) {
  return file.empty() ? QImage() : Decode(file);
}

std::vector<std::uint8_t> ResaveThroughDecoder(std::span<const std::uint8_t> file) {
  QByteArray encoded;
  Encode(DecodeBitmap(file), encoded);
  const auto bytes = BytesOf(encoded);
  return {bytes.begin(), bytes.end()};
}

PictureDecoding InProcessDecoding() {
  return {QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX()};
}

}  // namespace quorvane::picture
