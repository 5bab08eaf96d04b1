#pragma once

#include <cstdint>
#include <vector>

namespace quorvane::fuzzing {

// An uncompressed bitmap file with a 40-byte info header, made in code for seeds and
// templates. `bits` is 1, 4, 8 (with a grey palette of 2^bits entries), 24 or 32; the pixels
// form a diagonal pattern so that rows differ.
std::vector<std::uint8_t> SmallBitmap(int width, int height, int bits);

}  // namespace quorvane::fuzzing
