#include "picture/rle_bitmap.h"

#include <QList>
#include <algorithm>
#include <cstddef>

#include "picture/bitmap_layout.h"
#include "picture/rle_stream.h"

namespace quorvane::picture {

bool IsRunLengthEncoded(std::span<const std::uint8_t> file) {
  // The OS/2 core header has no compression field.
  if (layout::LoadUint32(file, layout::kInfoHeaderSize) == layout::kCoreHeaderSize) return false;
  const std::uint32_t compression = layout::LoadUint32(file, layout::kCompression);
  return compression == layout::kRle8 || compression == layout::kRle4;
}

QImage DecodeRunLengthBitmap(std::span<const std::uint8_t> file) {
  const std::int32_t width = layout::LoadInt32(file, layout::kWidth);
  const std::int32_t height = layout::LoadInt32(file, layout::kHeight);
  const std::uint16_t bit_count = layout::LoadUint16(file, layout::kBitCount);
  const RleDepth depth = bit_count == 4 ? RleDepth::kFourBits : RleDepth::kEightBits;

  // The palette follows the info header: four bytes (blue, green, red, unused) an entry.
  const std::uint32_t colours_used = layout::LoadUint32(file, layout::kColoursUsed);
  const std::uint32_t colours = colours_used != 0 ? colours_used : 1u << bit_count;
  const std::size_t palette_at =
      layout::kFileHeaderSize + layout::LoadUint32(file, layout::kInfoHeaderSize);
  QList<QRgb> palette;
  palette.reserve(colours);
  for (std::uint32_t i = 0; i < colours; ++i) {
    const std::size_t entry = palette_at + std::size_t{4} * i;
    palette.push_back(qRgb(file[entry + 2], file[entry + 1], file[entry]));
  }

  QImage image(width, height, QImage::Format_Indexed8);
  if (image.isNull()) return image;
  // Every byte, the padding of each row included: QImage::fill leaves the padding as the
  // allocation found it, and saving the picture writes the rows whole.
  const std::span<std::uint8_t> bytes(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
  std::ranges::fill(bytes, std::uint8_t{0});
  const IndexRows rows{bytes, static_cast<std::size_t>(image.bytesPerLine())};
  const auto stream = file.subspan(layout::LoadUint32(file, layout::kPixelOffset));
  if (!DecodeRleStream(stream, width, height, depth, rows)) return {};
  image.setColorTable(palette);
  image.setDotsPerMeterX(layout::LoadInt32(file, layout::kXPelsPerMeter));
  image.setDotsPerMeterY(layout::LoadInt32(file, layout::kYPelsPerMeter));
  return image;
}

}  // namespace quorvane::picture
