#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::picture {

// What a bitmap file that passed FindBitmapFault says about its picture, read as Qt's image
// reader reads it.
struct BitmapHeader {
  std::uint32_t header_size = 0;
  std::int32_t width = 0;
  std::int32_t rows = 0;  // always positive
  bool top_down = false;
  std::uint16_t bit_count = 0;
  std::uint32_t compression = 0;
  // Red, green and blue masks of 16- and 32-bit pixels: the stated ones under "bit fields"
  // compression, else the defaults (5-5-5 or 8-8-8). Any other masks in the header are
  // ignored for colour, and the alpha mask only makes an alpha channel that saving drops.
  std::array<std::uint32_t, 3> masks{};
  // The palette of pictures of up to eight bits, as 0xRRGGBB: the entries the header counts,
  // or as many as the bits can index when it counts none.
  std::vector<std::uint32_t> palette;
  // Dots per metre as stated; zero when the header states none.
  std::int32_t dots_per_metre_x = 0;
  std::int32_t dots_per_metre_y = 0;
  std::size_t pixel_offset = 0;
};

// The header of a file that passed FindBitmapFault.
BitmapHeader ReadBitmapHeader(std::span<const std::uint8_t> file);

}  // namespace quorvane::picture
