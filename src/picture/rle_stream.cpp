#include "picture/rle_stream.h"

#include <algorithm>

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

// Pixels in a row padded to whole 32-bit words.
std::int64_t PaddedWidth(std::int64_t width, RleDepth depth) {
  const std::int64_t per_word = depth == RleDepth::kFourBits ? 8 : 4;
  return (width + per_word - 1) / per_word * per_word;
}

// The i-th pixel of a run whose colours are packed in `byte`, two to a byte at four bits.
std::uint8_t IndexIn(std::uint8_t byte, std::int64_t i, RleDepth depth) {
  if (depth == RleDepth::kEightBits) return byte;
  return i % 2 == 0 ? static_cast<std::uint8_t>(byte >> 4) : static_cast<std::uint8_t>(byte & 0x0F);
}

// Rows are counted from the bottom, as the stream stores them.
class RowPainter {
 public:
  RowPainter(IndexRows rows, std::int64_t width, std::int64_t height)
      : rows_(rows), width_(width), height_(height) {}

  // Paints `count` pixels from column `x` of `row`, cut at the width; `index_of(i)` gives
  // the i-th pixel's palette index.
  template <typename IndexOf>
  void Paint(std::int64_t row, std::int64_t x, std::int64_t count, IndexOf index_of) {
    if (rows_.bytes.empty()) return;
    const std::int64_t end = std::min(x + count, width_);
    std::uint8_t* line =
        rows_.bytes.data() + static_cast<std::size_t>(height_ - 1 - row) * rows_.stride;
    for (std::int64_t at = x; at < end; ++at) line[at] = index_of(at - x);
  }

 private:
  IndexRows rows_;
  std::int64_t width_;
  std::int64_t height_;
};

}  // namespace

bool DecodeRleStream(std::span<const std::uint8_t> stream, std::int64_t width, std::int64_t height,
                     RleDepth depth, IndexRows rows) {
  if (width <= 0 || height <= 0) return false;
  const std::int64_t padded_width = PaddedWidth(width, depth);
  RowPainter painter(rows, width, height);
  std::size_t at = 0;
  std::int64_t x = 0;
  std::int64_t row = 0;
  for (;;) {
    if (row == height) {
      // Past the last row only the end-of-bitmap marker may follow; more pixels mean the
      // stream was made for a taller picture.
      return stream.size() == at ||
             (stream.size() - at >= 2 && stream[at] == 0 && stream[at + 1] == kEndOfBitmap);
    }
    if (stream.size() - at < 2) {
      // Without an end-of-bitmap marker the data must reach the end of the last row; a
      // stream that stops anywhere else has lost its tail.
      return stream.size() == at && row == height - 1 && x >= width;
    }
    const std::uint8_t count = stream[at];
    const std::uint8_t code = stream[at + 1];
    at += 2;
    if (count > 0) {
      // An encoded run: `count` pixels of the colour(s) in `code`.
      if (x + count > padded_width) return false;
      painter.Paint(row, x, count, [&](std::int64_t i) { return IndexIn(code, i, depth); });
      x += count;
      continue;
    }
    switch (code) {
      case kEndOfLine:
        ++row;
        x = 0;
        break;
      case kEndOfBitmap:
        return true;
      case kDelta: {
        if (stream.size() - at < 2) return false;
        const std::int64_t right = stream[at];
        const std::int64_t up = stream[at + 1];
        at += 2;
        if (x + right > width || row + up >= height) return false;
        x += right;
        row += up;
        break;
      }
      default: {
        // An absolute run: `code` pixels given one by one.
        const std::size_t run_bytes = AbsoluteRunBytes(code, depth);
        if (stream.size() - at < run_bytes || x + code > padded_width) return false;
        const std::span<const std::uint8_t> run = stream.subspan(at, run_bytes);
        painter.Paint(row, x, code, [&](std::int64_t i) {
          const auto byte = static_cast<std::size_t>(depth == RleDepth::kFourBits ? i / 2 : i);
          return IndexIn(run[byte], i, depth);
        });
        x += code;
        at += run_bytes;
        break;
      }
    }
  }
}

}  // namespace quorvane::picture
