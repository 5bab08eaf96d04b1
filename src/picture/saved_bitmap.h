#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::picture {

// A picture as the bitmap writer of Qt stores it: a 40-byte info header without compression,
// one, eight or 24 bits per pixel, rows from the bottom up, each padded to whole 32-bit words.
struct SavedBitmapShape {
  std::int32_t width = 0;
  std::int32_t rows = 0;
  std::uint16_t bit_count = 0;  // 1, 8 or 24
  std::int32_t dots_per_metre_x = 0;
  std::int32_t dots_per_metre_y = 0;
};

// The bytes of one row of pixels of `width` pixels of `bit_count` bits, padding included.
std::size_t PaddedRowSize(std::int64_t width, std::uint16_t bit_count);

// Fills `out` with the file the writer makes for a picture of this shape: the headers, the
// palette (as many entries as the bits can index, 0xRRGGBB, black past the end of
// `palette`), and room for the pixels, all zero. Returns the pixels' bytes, bottom row first.
std::span<std::uint8_t> StartSavedBitmap(const SavedBitmapShape& shape,
                                         std::span<const std::uint32_t> palette,
                                         std::vector<std::uint8_t>& out);

}  // namespace quorvane::picture
