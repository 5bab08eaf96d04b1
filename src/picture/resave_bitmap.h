#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quorvane::picture {

// The decoder's round trip for a checked picture: the bytes loading and saving it back write.
using DecoderRoundTrip =
    std::function<void(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out)>;

// How a program loads pictures and saves them back.
struct PictureDecoding {
  // The resolution the decoder gives a picture that states none: the screen's, or Qt's
  // screenless 100 dots per inch in a program without a screen.
  int default_dots_per_metre = 0;
  DecoderRoundTrip round_trip;
};

// The resolution Qt gives a new image in a process without a screen, as the command-line
// tool is: 100 dots per inch. A test holds it to Qt's own.
inline constexpr int kDotsPerMetreWithoutScreen = 3937;

// The bytes that loading the bitmap file `file` and saving it back writes, into `out`. A
// picture whose round trip is a plain rewrite (DirectResave) is rewritten without decoding;
// any other goes through the decoding's round trip, so a program without pictures of those
// kinds never needs the decoder. An empty file stays empty; a file that fails the checks
// raises EInvalidGraphic.
void ResavedBitmap(std::span<const std::uint8_t> file, const PictureDecoding& decoding,
                   std::vector<std::uint8_t>& out);

}  // namespace quorvane::picture
