/*
 * Builds small BMP files as byte vectors, so tests need no picture files on disk. InfoHeaderFile
 * lays out the headers, a zero-filled area for a palette or colour masks, and the pixel bytes; the
 * public builders then fill in that area and the remaining fields. That order matters, because
 * Put16 and Put32 overwrite bytes that already exist and do not grow the vector.
 */
#include "picture/bitmap_fixtures.h"

#include <span>

#include "picture/bitmap_layout.h"
#include "records/little_endian.h"

namespace quorvane::testing {
namespace layout = picture::layout;

// Low byte first: 0x1234 is stored as 34 12. A position past the end throws std::out_of_range
// through at().
void Put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value) {
  file.at(at) = static_cast<std::uint8_t>(value);
  file.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

// The four bytes from `at` must already lie within the file, since the span is cut without a range
// check.
void Put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
  records::StoreLittleEndian<std::uint32_t>(std::span(file).subspan(at).first<4>(), value);
}

namespace {

std::vector<std::uint8_t> InfoHeaderFile(int width, int height, std::uint16_t bit_count,
                                         std::uint32_t compression, std::size_t extra_header,
                                         const std::vector<std::uint8_t>& pixels) {
  const std::size_t pixel_offset =
      layout::kFileHeaderSize + layout::kInfoHeaderSize40 + extra_header;
  // Fields not written below, such as the reserved bytes, the resolution and the colour count,
  // stay 0.
  std::vector<std::uint8_t> file(pixel_offset, 0);
  file.insert(file.end(), pixels.begin(), pixels.end());
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, static_cast<std::uint32_t>(file.size()));
  Put32(file, layout::kPixelOffset, static_cast<std::uint32_t>(pixel_offset));
  Put32(file, layout::kInfoHeaderSize, layout::kInfoHeaderSize40);
  Put32(file, layout::kWidth, static_cast<std::uint32_t>(width));
  // The cast keeps the bits of a negative height, which marks a top-down picture.
  Put32(file, layout::kHeight, static_cast<std::uint32_t>(height));
  Put16(file, layout::kPlanes, 1);
  Put16(file, layout::kBitCount, bit_count);
  Put32(file, layout::kCompression, compression);
  Put32(file, layout::kImageSize, static_cast<std::uint32_t>(pixels.size()));
  return file;
}

}  // namespace

std::vector<std::uint8_t> Rle8Bitmap(int width, int height,
                                     const std::vector<std::uint8_t>& stream) {
  // The 8 extra bytes hold two palette entries of four bytes; entry 0 stays zero, which is black.
  auto file = InfoHeaderFile(width, height, 8, layout::kRle8, 8, stream);
  Put32(file, layout::kColoursUsed, 2);
  Put32(file, layout::kRedMask + 4, 0x00FFFFFF);  // palette entry 1: white
  return file;
}

std::vector<std::uint8_t> RunLengthBitmap(std::uint16_t bit_count, int width, int height,
                                          const std::vector<std::uint32_t>& palette,
                                          const std::vector<std::uint8_t>& stream) {
  const std::size_t palette_size = palette.size() * 4;
  auto file = InfoHeaderFile(width, height, bit_count,
                             bit_count == 4 ? layout::kRle4 : layout::kRle8, palette_size, stream);
  Put32(file, layout::kXPelsPerMeter, 2835);
  Put32(file, layout::kYPelsPerMeter, 3780);
  Put32(file, layout::kColoursUsed, static_cast<std::uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // 0xRRGGBB stored low byte first becomes blue, green, red, 0, the order of a BMP palette
    // entry.
    Put32(file, layout::kFileHeaderSize + layout::kInfoHeaderSize40 + 4 * i, palette[i]);
  }
  return file;
}

std::vector<std::uint8_t> BitFieldsBitmap(std::uint16_t bit_count, std::uint32_t red,
                                          std::uint32_t green, std::uint32_t blue) {
  // Two pixels take 4 bytes at 16 bits and 8 at 32, so the rows need no padding.
  const std::size_t row_bytes = bit_count == 16 ? 4 : 8;
  std::vector<std::uint8_t> pixels(row_bytes * 2, 0xFF);
  auto file =
      InfoHeaderFile(2, 2, bit_count, layout::kBitFields, layout::kSeparateMasksSize, pixels);
  Put32(file, layout::kRedMask, red);
  Put32(file, layout::kGreenMask, green);
  Put32(file, layout::kBlueMask, blue);
  return file;
}

QImage AsArgb32(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quorvane::testing
