#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::testing {

// A bitmap file to build: one header, depth, palette, orientation and compression.
struct BitmapSpec {
  std::uint32_t header_size = 40;  // 12 for the OS/2 core header
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative for top-down rows
  std::uint16_t bit_count = 24;
  std::uint32_t compression = 0;
  // Red, green, blue and alpha masks, inside the header from 52 bytes on, else after it
  // under "bit fields" compression.
  std::array<std::uint32_t, 4> masks{};
  // Palette entries written (0xRRGGBB) and the count the header states (0: none stated).
  std::uint32_t palette_entries = 0;
  std::uint32_t colours_used = 0;
  // The first palette entries' colours; the rest are made up.
  std::vector<std::uint32_t> colours{};
  std::int32_t dots_per_metre_x = 2835;
  std::int32_t dots_per_metre_y = 2835;
  std::uint32_t gap_before_pixels = 0;
  // Pixel data as written; empty for rows of a pattern whose padding bytes are not zero.
  std::vector<std::uint8_t> pixels{};
};

std::vector<std::uint8_t> MakeBitmap(const BitmapSpec& spec);

// A run-length stream of `bit_count` 4 or 8 for a `width` x `height` picture that uses runs,
// literal runs, moves and early ends of line and of the picture.
std::vector<std::uint8_t> RunLengthStream(std::uint16_t bit_count, std::int32_t width,
                                          std::int32_t height);

struct NamedBitmap {
  std::string name;
  std::vector<std::uint8_t> file;
};

// Pictures of every depth, header, palette size, orientation, compression and resolution,
// at odd and even widths, with the header quirks that matter to loading them.
std::vector<NamedBitmap> GeneratedBitmaps();

}  // namespace quorvane::testing
