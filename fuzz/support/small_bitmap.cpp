/*
 * Builds a bitmap file in memory, front to back: file header, info header, palette, then padded
 * pixel rows. The sizes are worked out first, because the headers state the pixel offset and the
 * file size before those parts exist. Width and height must be positive, and nothing here checks
 * the arguments.
 */
#include "support/small_bitmap.h"

#include <cstddef>

namespace quorvane::fuzzing {
namespace {

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> SmallBitmap(int width, int height, int bits) {
  // Above 8 bits the pixels hold their colours themselves, so there is no palette and the pixels
  // start at 54; at 8 bits, 256 entries move them to 1078.
  const std::uint32_t palette_entries = bits <= 8 ? 1u << bits : 0;
  // Rows are padded to a multiple of four bytes.
  const std::uint32_t row_bytes = ((static_cast<std::uint32_t>(width * bits) + 31) / 32) * 4;
  const std::uint32_t pixel_offset = 14 + 40 + 4 * palette_entries;
  const std::uint32_t file_size = pixel_offset + row_bytes * static_cast<std::uint32_t>(height);

  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(out, file_size, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, pixel_offset, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(bits), 2);
  PutLittleEndian(out, 0, 4);  // no compression
  PutLittleEndian(out, row_bytes * static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, palette_entries, 4);
  PutLittleEndian(out, 0, 4);
  for (std::uint32_t i = 0; i < palette_entries; ++i) {
    // Spreads the greys evenly from 0 to 255, in steps of 17 at 4 bits. The divisor is at least 1,
    // since a palette has two entries or more.
    const auto grey = static_cast<std::uint8_t>(i * 255 / (palette_entries - 1));
    out.insert(out.end(), {grey, grey, grey, 0});
  }
  for (int y = 0; y < height; ++y) {
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < width; ++x) {
      const auto value = static_cast<std::uint32_t>((x + y) * 37);
      const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
      if (bits >= 8) {
        for (int b = 0; b < bits / 8; ++b) {
          row[bit / 8 + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(value >> b);
        }
      } else {
        // The mask keeps the index inside the palette: at 4 bits, x + y = 1 gives 37 & 15 = 5.
        const std::uint32_t index = value & ((1u << bits) - 1);
        // The leftmost pixel of a byte sits in its highest bits.
        row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace quorvane::fuzzing
