#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane::picture {

// The uncompressed pixel rows of a checked bitmap file, in the file's own order.
struct SourceRows {
  std::span<const std::uint8_t> bytes;  // from the first row on
  std::size_t stride = 0;               // bytes a row, padding included
  std::int32_t width = 0;
  std::int32_t rows = 0;
  bool top_down = false;

  // The row that is `row` rows above the bottom of the picture.
  std::span<const std::uint8_t> FromBottom(std::int32_t row) const;
};

// Rows being written, bottom row first, `stride` bytes each, zero-filled beforehand.
struct SavedRows {
  std::span<std::uint8_t> bytes;
  std::size_t stride = 0;

  std::span<std::uint8_t> Row(std::int32_t row) const;
};

// One- and eight-bit pixels load as they are, each row with its padding, and so are saved.
void CopyRows(const SourceRows& source, const SavedRows& saved);

// Four-bit pixels load one palette index a byte, and are saved so, as eight-bit pixels; the
// padding that widening makes stays zero.
void WidenFourBitRows(const SourceRows& source, const SavedRows& saved);

// Pixels of 16, 24 or 32 bits load as colours of eight bits a channel: a narrower channel
// (five to eight bits, as the check allows) is multiplied up, not filled with its own high
// bits, so five-bit white is 248. They are saved as 24-bit blue, green, red. Pixels whose
// channels are the bytes of that order are copied as whole rows, not taken apart.
void DecodeColourRows(const SourceRows& source, std::uint16_t bit_count,
                      const std::array<std::uint32_t, 3>& masks, const SavedRows& saved);

}  // namespace quorvane::picture
