#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::picture {

// The bytes that loading a bitmap and saving it back writes, made without decoding it, for
// the pictures where that round trip is a plain rewrite: a 40-byte Windows info header,
// uncompressed 24- or 32-bit pixels, rows in either order. Those load as RGB32 images and save
// as 24-bit rows, bottom row first, padded with zeros, after a fresh 54-byte header that keeps
// only the size and the resolution. A file that states no resolution saves with
// `default_dots_per_metre`, the resolution a new image gets in this process.
//
// `file` must have passed FindBitmapFault. Returns false, leaving `out` as it was, for every
// other picture: those go through the decoder. A test proves the bytes equal to the decoder's
// round trip over the bitmap suite and generated pictures of every kind.
bool DirectResave(std::span<const std::uint8_t> file, int default_dots_per_metre,
                  std::vector<std::uint8_t>& out);

}  // namespace quorvane::picture
