#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quorvane::picture {

// The decoder's round trip for a checked picture: the bytes loading and saving it back write.
using DecoderRoundTrip =
    std::function<void(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out)>;

// The resolution Qt gives a new image in a process without a screen, as the command-line
// tool is: 100 dots per inch. A test holds it to Qt's own.
inline constexpr int kDotsPerMetreWithoutScreen = 3937;

// Loads the bitmap file at `native_path` and saves it back, for a program that shows nothing:
// no image is kept. A picture whose round trip is a plain rewrite (DirectResave) is rewritten
// without decoding, with `default_dots_per_metre` for a picture that states no resolution;
// any other goes through `round_trip`, so a program without pictures of those kinds never
// needs the decoder. A file that already holds the bytes to be written is left untouched. An
// empty file stays empty; a file that fails the checks raises EInvalidGraphic.
void ResaveBitmap(const std::string& native_path, int default_dots_per_metre,
                  const DecoderRoundTrip& round_trip);

}  // namespace quorvane::picture
