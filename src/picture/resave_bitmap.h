#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::picture {

// How a program loads pictures and saves them back.
struct PictureDecoding {
  // The resolution a picture that states none is saved with: the one Qt gives a new image in
  // the program, the screen's, or Qt's screenless 100 dots per inch in a program without one.
  int default_dots_per_metre = 0;
};

// The resolution Qt gives a new image in a process without a screen, as the command-line
// tool is: 100 dots per inch. A test holds it to Qt's own.
inline constexpr int kDotsPerMetreWithoutScreen = 3937;

// The bytes that loading the bitmap file `file` and saving it back writes (RoundTripBitmap),
// into `out`. An empty file stays empty; a file that fails the checks, or that Qt would not
// load, raises EInvalidGraphic.
void ResavedBitmap(std::span<const std::uint8_t> file, const PictureDecoding& decoding,
                   std::vector<std::uint8_t>& out);

}  // namespace quorvane::picture
