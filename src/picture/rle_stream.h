#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane::picture {

enum class RleDepth { kFourBits, kEightBits };

// Where decoded palette indices go: one byte per pixel, the top row first, each row starting
// `stride` bytes after the one above it.
struct IndexRows {
  std::span<std::uint8_t> bytes;
  std::size_t stride = 0;
};

// Paints the palette indices of a run-length encoded `width` x `height` picture into `rows`,
// which the caller has filled with index 0: the pixels that the stream skips (with a move,
// an early end of line or an early end of bitmap) keep that index, as Windows shows them.
// Pixels of a row that lie past the width but inside the row's padding to whole 32-bit words
// are dropped; encoders that run each row to its padded length write them.
//
// Returns false, with `rows` partly painted, when the stream needs bytes it does not hold or
// does not fit the picture: a run past a row's padding, a move out of the picture, anything
// but the end of bitmap after the last row, or an end of data before the last row is done.
// With empty `rows` it only checks the stream.
bool DecodeRleStream(std::span<const std::uint8_t> stream, std::int64_t width, std::int64_t height,
                     RleDepth depth, IndexRows rows = {});

}  // namespace quorvane::picture
