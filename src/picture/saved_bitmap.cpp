/*
 * Lays out an uncompressed bitmap file in the caller's vector and hands back the part where the
 * pixels go. The row size and the palette size fix the pixel offset and the file size; headers and
 * palette are stored at once, while the caller paints the rows later through the returned span.
 */
#include "picture/saved_bitmap.h"

#include <algorithm>

#include "picture/bitmap_layout.h"

namespace quorvane::picture {
namespace {

namespace L = layout;

constexpr std::size_t kSavedHeadersSize = L::kFileHeaderSize + L::kInfoHeaderSize40;

void WritePalette(std::span<std::uint8_t> entries, std::span<const std::uint32_t> palette) {
  const std::size_t count = std::min(palette.size(), entries.size() / L::kPaletteEntrySize);
  for (std::size_t i = 0; i < count; ++i) {
    // The mask clears the top byte, the unused fourth byte of a palette entry.
    L::StoreUint32(entries, i * L::kPaletteEntrySize, palette[i] & 0xFFFFFF);
  }
}

}  // namespace

std::size_t PaddedRowSize(std::int64_t width, std::uint16_t bit_count) {
  // Rounds the bits up to whole 32-bit words of four bytes: 5 pixels of 24 bits are 120 bits, (120
  // + 31) / 32 = 4 words, so 16 bytes.
  return static_cast<std::size_t>((width * bit_count + 31) / 32 * 4);
}

std::span<std::uint8_t> StartSavedBitmap(const SavedBitmapShape& shape,
                                         std::span<const std::uint32_t> palette,
                                         std::vector<std::uint8_t>& out) {
  // Indexed pictures are written with every colour their bits can index.
  const std::size_t colours = shape.bit_count <= 8 ? std::size_t{1} << shape.bit_count : 0;
  const std::size_t pixel_offset = kSavedHeadersSize + colours * L::kPaletteEntrySize;
  const std::size_t pixel_size =
      PaddedRowSize(shape.width, shape.bit_count) * static_cast<std::size_t>(shape.rows);
  // The zero fill also supplies what is not stored below: the reserved header fields and the
  // palette entries past the end of `palette`.
  out.assign(pixel_offset + pixel_size, 0);

  const std::span<std::uint8_t> file(out);
  file[L::kSignature] = 'B';
  file[L::kSignature + 1] = 'M';
  L::StoreUint32(file, L::kFileSize, static_cast<std::uint32_t>(out.size()));
  L::StoreUint32(file, L::kPixelOffset, static_cast<std::uint32_t>(pixel_offset));
  L::StoreUint32(file, L::kInfoHeaderSize, L::kInfoHeaderSize40);
  L::StoreInt32(file, L::kWidth, shape.width);
  L::StoreInt32(file, L::kHeight, shape.rows);
  L::StoreUint16(file, L::kPlanes, 1);
  L::StoreUint16(file, L::kBitCount, shape.bit_count);
  L::StoreUint32(file, L::kCompression, L::kUncompressed);
  L::StoreUint32(file, L::kImageSize, static_cast<std::uint32_t>(pixel_size));
  L::StoreInt32(file, L::kXPelsPerMeter, shape.dots_per_metre_x);
  L::StoreInt32(file, L::kYPelsPerMeter, shape.dots_per_metre_y);
  L::StoreUint32(file, L::kColoursUsed, static_cast<std::uint32_t>(colours));
  L::StoreUint32(file, L::kColoursImportant, static_cast<std::uint32_t>(colours));
  WritePalette(file.subspan(kSavedHeadersSize, pixel_offset - kSavedHeadersSize), palette);
  // The span points into `out`, so it holds only until the vector is resized or reassigned.
  return file.subspan(pixel_offset);
}

}  // namespace quorvane::picture
