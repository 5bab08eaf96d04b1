#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::testing {

// Small bitmap files built in code, each with one header field or stream the tests vary.
void Put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value);
void Put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value);

// An 8-bit run-length encoded bitmap with a two-colour palette (black, white) and `stream` as
// its pixel data.
std::vector<std::uint8_t> Rle8Bitmap(int width, int height,
                                     const std::vector<std::uint8_t>& stream);

// A run-length encoded bitmap of `bit_count` 4 or 8 with these palette entries (0xRRGGBB),
// the resolution fields set and `stream` as its pixel data.
std::vector<std::uint8_t> RunLengthBitmap(std::uint16_t bit_count, int width, int height,
                                          const std::vector<std::uint32_t>& palette,
                                          const std::vector<std::uint8_t>& stream);

// A 2 x 2 bitmap of `bit_count` 16 or 32 with "bit fields" compression and these masks after
// a 40-byte header.
std::vector<std::uint8_t> BitFieldsBitmap(std::uint16_t bit_count, std::uint32_t red,
                                          std::uint32_t green, std::uint32_t blue);

// Pixels of an image in one format, so images decoded in different formats compare equal.
QImage AsArgb32(const QImage& image);

}  // namespace quorvane::testing
