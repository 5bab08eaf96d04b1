/*
 * Rewrites plain 24- and 32-bit bitmaps straight from the file's bytes to the saved form. It tests
 * the header fields, works out strides and sizes in 64 bits, then writes a new header and copies
 * the rows. Every refusal comes before the output is resized, so a false return leaves it
 * unchanged.
 */
#include "picture/direct_resave.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "picture/bitmap_layout.h"

namespace quorvane::picture {
namespace {

namespace L = layout;

constexpr std::size_t kOutputHeaderSize = L::kFileHeaderSize + L::kInfoHeaderSize40;
// Pictures far beyond any the program exports are left to the decoder and its own limits.
constexpr std::uint64_t kLargestOutput = std::uint64_t{1} << 26;

}  // namespace

bool DirectResave(std::span<const std::uint8_t> file, int default_dots_per_metre,
                  std::vector<std::uint8_t>& out) {
  if (file.size() < kOutputHeaderSize) return false;
  if (L::LoadUint32(file, L::kInfoHeaderSize) != L::kInfoHeaderSize40) return false;
  if (L::LoadUint32(file, L::kCompression) != L::kUncompressed) return false;
  const std::uint16_t bits = L::LoadUint16(file, L::kBitCount);
  if (bits != 24 && bits != 32) return false;
  const std::int32_t width = L::LoadInt32(file, L::kWidth);
  const std::int32_t stated_height = L::LoadInt32(file, L::kHeight);
  const std::int32_t stated_x = L::LoadInt32(file, L::kXPelsPerMeter);
  const std::int32_t stated_y = L::LoadInt32(file, L::kYPelsPerMeter);
  // Negative resolutions are refused because the header written below would replace them with the
  // default, as it does zero.
  if (width <= 0 || stated_height == 0 || stated_x < 0 || stated_y < 0) return false;
  const bool top_down = stated_height < 0;
  // Widening to 64 bits before the minus keeps the lowest 32-bit height from overflowing.
  const std::uint64_t height =
      static_cast<std::uint64_t>(top_down ? -std::int64_t{stated_height} : stated_height);

  // Rows are padded to whole four-byte words: three 24-bit pixels take 72 bits, and (72 + 31) / 32
  // * 4 = 12 bytes.
  const std::uint64_t source_stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 24 + 31) / 32 * 4;
  const std::uint64_t pixel_offset = L::LoadUint32(file, L::kPixelOffset);
  const std::uint64_t output_size = kOutputHeaderSize + stride * height;
  // This test must come before the next one: with the output held to the limit, source_stride *
  // height cannot wrap.
  if (output_size > kLargestOutput) return false;
  if (pixel_offset < kOutputHeaderSize || pixel_offset + source_stride * height > file.size()) {
    return false;
  }

  out.resize(static_cast<std::size_t>(output_size));
  const std::span<std::uint8_t> header(out.data(), kOutputHeaderSize);
  // The vector may still hold bytes from before, and the fields not stored below, such as
  // compression and colours used, must be zero.
  std::fill(header.begin(), header.end(), std::uint8_t{0});
  header[L::kSignature] = 'B';
  header[L::kSignature + 1] = 'M';
  L::StoreUint32(header, L::kFileSize, static_cast<std::uint32_t>(output_size));
  L::StoreUint32(header, L::kPixelOffset, kOutputHeaderSize);
  L::StoreUint32(header, L::kInfoHeaderSize, L::kInfoHeaderSize40);
  L::StoreUint32(header, L::kWidth, static_cast<std::uint32_t>(width));
  L::StoreUint32(header, L::kHeight, static_cast<std::uint32_t>(height));
  L::StoreUint16(header, L::kPlanes, 1);
  L::StoreUint16(header, L::kBitCount, 24);
  L::StoreUint32(header, L::kImageSize, static_cast<std::uint32_t>(stride * height));
  L::StoreUint32(header, L::kXPelsPerMeter,
                 static_cast<std::uint32_t>(stated_x > 0 ? stated_x : default_dots_per_metre));
  L::StoreUint32(header, L::kYPelsPerMeter,
                 static_cast<std::uint32_t>(stated_y > 0 ? stated_y : default_dots_per_metre));

  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
  for (std::uint64_t row = 0; row < height; ++row) {
    // Output rows run from the bottom of the picture up; so do the source's unless top-down.
    const std::uint64_t source_row = top_down ? height - 1 - row : row;
    const std::uint8_t* from = file.data() + pixel_offset + source_row * source_stride;
    std::uint8_t* to = out.data() + kOutputHeaderSize + row * stride;
    if (bits == 24) {
      std::memcpy(to, from, row_bytes);
    } else {
      for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
        // The first three bytes are already blue, green and red; the fourth is left behind.
        std::memcpy(to + 3 * x, from + 4 * x, 3);
      }
    }
    // Three pixels fill 9 of 12 bytes, so three are cleared; four pixels fill all 12 and leave
    // none.
    std::memset(to + row_bytes, 0, static_cast<std::size_t>(stride) - row_bytes);
  }
  return true;
}

}  // namespace quorvane::picture
