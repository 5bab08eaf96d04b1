#include "picture/bitmap_pixels.h"

#include <algorithm>
#include <bit>

#include "picture/bitmap_layout.h"

namespace quorvane::picture {
namespace {

// A channel of a pixel: where its bits lie, and how far its value moves up to fill a byte.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int widen = 0;

  // Mask 0x03E0 gives shift 5 and, with five bits set, widen 3, so a full channel of 31 becomes
  // 248. A mask must be one unbroken run of at most eight bits: more would make widen negative,
  // and shifting by a negative count is undefined.
  explicit Channel(std::uint32_t channel_mask)
      : mask(channel_mask),
        shift(std::countr_zero(channel_mask)),
        widen(8 - std::popcount(channel_mask)) {}

  std::uint8_t Of(std::uint32_t pixel) const {
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) << widen);
  }
};

std::uint32_t LoadPixel(std::span<const std::uint8_t> row, std::size_t x, std::uint16_t bit_count) {
  switch (bit_count) {
    case 16:
      return layout::LoadUint16(row, 2 * x);
    case 24:
      return std::uint32_t{row[3 * x]} | std::uint32_t{row[3 * x + 1]} << 8 |
             std::uint32_t{row[3 * x + 2]} << 16;
    default:
      return layout::LoadUint32(row, 4 * x);
  }
}

// Masks of eight bits a channel at the places where 24-bit pixels hold them: blue, green and
// red bytes in this order, as the saved pixels have them.
constexpr std::array<std::uint32_t, 3> kByteChannels = {0xFF0000, 0x00FF00, 0x0000FF};

// 24-bit pixels of byte channels are saved as they are, row by row, without the padding.
void CopyPixelBytes(const SourceRows& source, const SavedRows& saved) {
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(source.width);
  for (std::int32_t row = 0; row < source.rows; ++row) {
    const auto from = source.FromBottom(row).first(row_bytes);
    std::ranges::copy(from, saved.Row(row).begin());
  }
}

// 32-bit pixels of byte channels lose their fourth byte.
void DropFourthBytes(const SourceRows& source, const SavedRows& saved) {
  const auto width = static_cast<std::size_t>(source.width);
  for (std::int32_t row = 0; row < source.rows; ++row) {
    const std::uint8_t* from = source.FromBottom(row).data();
    std::uint8_t* to = saved.Row(row).data();
    for (std::size_t x = 0; x < width; ++x, from += 4, to += 3) {
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
    }
  }
}

}  // namespace

std::span<const std::uint8_t> SourceRows::FromBottom(std::int32_t row) const {
  // In a top-down file of three rows, bottom row 0 is stored last, at index 2.
  const auto index = static_cast<std::size_t>(top_down ? rows - 1 - row : row);
  return bytes.subspan(index * stride, stride);
}

std::span<std::uint8_t> SavedRows::Row(std::int32_t row) const {
  return bytes.subspan(static_cast<std::size_t>(row) * stride, stride);
}

void CopyRows(const SourceRows& source, const SavedRows& saved) {
  for (std::int32_t row = 0; row < source.rows; ++row) {
    const auto from = source.FromBottom(row);
    // The whole stride is copied, so the saved stride must not be smaller than the source's.
    std::copy(from.begin(), from.end(), saved.Row(row).begin());
  }
}

void WidenFourBitRows(const SourceRows& source, const SavedRows& saved) {
  const auto width = static_cast<std::size_t>(source.width);
  for (std::int32_t row = 0; row < source.rows; ++row) {
    const auto from = source.FromBottom(row);
    const auto to = saved.Row(row);
    // The first pixel of each pair is in the high four bits.
    for (std::size_t x = 0; x < width; ++x) {
      // At width 3, bytes 0x12 0x30 give 1, 2, 3, and the last low half is not used.
      const std::uint8_t pair = from[x / 2];
      to[x] = static_cast<std::uint8_t>(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
    }
  }
}

void DecodeColourRows(const SourceRows& source, std::uint16_t bit_count,
                      const std::array<std::uint32_t, 3>& masks, const SavedRows& saved) {
  if (masks == kByteChannels && bit_count == 24) {
    CopyPixelBytes(source, saved);
    return;
  }
  if (masks == kByteChannels && bit_count == 32) {
    DropFourthBytes(source, saved);
    return;
  }
  const Channel red(masks[0]);
  const Channel green(masks[1]);
  const Channel blue(masks[2]);
  const auto width = static_cast<std::size_t>(source.width);
  for (std::int32_t row = 0; row < source.rows; ++row) {
    const auto from = source.FromBottom(row);
    const auto to = saved.Row(row);
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t pixel = LoadPixel(from, x, bit_count);
      to[3 * x] = blue.Of(pixel);
      to[3 * x + 1] = green.Of(pixel);
      to[3 * x + 2] = red.Of(pixel);
    }
  }
}

}  // namespace quorvane::picture
