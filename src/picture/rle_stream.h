#pragma once

#include <cstdint>
#include <span>

namespace quorvane::picture {

enum class RleDepth { kFourBits, kEightBits };

// Whether a run-length encoded pixel stream paints every pixel of a `width` x `height` image
// exactly once, row by row, and ends with its end-of-bitmap marker inside `stream`.
// A stream that skips pixels (a delta move or an early end of line), runs past a row or the
// last row, or stops before its marker leaves part of the picture undefined, so the caller
// refuses it rather than show whatever the decoder left there.
bool RleStreamCoversImage(std::span<const std::uint8_t> stream, std::int64_t width,
                          std::int64_t height, RleDepth depth);

}  // namespace quorvane::picture
