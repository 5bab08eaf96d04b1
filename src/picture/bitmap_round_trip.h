#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::picture {

// The bytes that loading a bitmap file with Qt's image reader (run-length encoded pixels
// through DecodeRleStream, every pixel the stream skips in palette entry 0) and saving the
// picture back with Qt's bitmap writer produce, made from the file's bytes alone, into `out`:
//   - pictures of one bit stay one bit, with two palette entries;
//   - pictures of four or eight bits, run-length encoded or not, are saved with eight bits
//     and 256 palette entries, those past the file's palette black;
//   - pictures of 16, 24 or 32 bits are saved with 24 bits, any alpha channel dropped.
// A file that states no resolution saves with `default_dots_per_metre`, the resolution a new
// image gets in this process; a stated one, even negative, is kept.
//
// `file` must have passed FindBitmapFault. Raises EInvalidGraphic for the pictures that Qt
// does not load although they pass the check. Tests hold the bytes to Qt's own round trip
// over the bitmap suite, generated pictures of every kind and the fuzzing finds.
void RoundTripBitmap(std::span<const std::uint8_t> file, int default_dots_per_metre,
                     std::vector<std::uint8_t>& out);

}  // namespace quorvane::picture
