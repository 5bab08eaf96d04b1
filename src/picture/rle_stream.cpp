#include "picture/rle_stream.h"

#include <cstddef>

namespace quorvane::picture {
namespace {

// Escape codes that follow a zero count.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Bytes of an absolute run of `pixels` pixels; the run is padded to an even length.
std::size_t AbsoluteRunBytes(std::size_t pixels, RleDepth depth) {
  const std::size_t bytes = depth == RleDepth::kFourBits ? (pixels + 1) / 2 : pixels;
  return (bytes + 1) / 2 * 2;
}

}  // namespace

bool RleStreamCoversImage(std::span<const std::uint8_t> stream, std::int64_t width,
                          std::int64_t height, RleDepth depth) {
  if (width <= 0 || height <= 0) return false;
  std::size_t at = 0;
  std::int64_t x = 0;
  std::int64_t row = 0;
  while (stream.size() - at >= 2) {
    const std::uint8_t count = stream[at];
    const std::uint8_t code = stream[at + 1];
    at += 2;
    if (count > 0) {
      // An encoded run: `count` pixels of the colour(s) in `code`.
      if (row >= height || x + count > width) return false;
      x += count;
      continue;
    }
    switch (code) {
      case kEndOfLine:
        if (row >= height || x != width) return false;
        ++row;
        x = 0;
        break;
      case kEndOfBitmap:
        // The last row needs no end of line before the marker.
        return (row == height && x == 0) || (row == height - 1 && x == width);
      case kDelta:
        return false;
      default: {
        const std::size_t run_bytes = AbsoluteRunBytes(code, depth);
        if (row >= height || x + code > width || stream.size() - at < run_bytes) return false;
        x += code;
        at += run_bytes;
        break;
      }
    }
  }
  return false;
}

}  // namespace quorvane::picture
