#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/resave_bitmap.h"

namespace quorvane::cli {

// Pictures as the command-line tool loads them: without a screen, and with the decoder's
// round trip for the pictures DirectResave does not take. The decoder lives in a module
// of its own (Qt Gui and the 40-odd libraries under it), loaded at the first such picture,
// so that a run whose pictures are all plain rewrites never loads them. Raises
// EInvalidGraphic as the decoder does, and an Exception naming the module when it cannot be
// loaded.
picture::PictureDecoding ModulePictureDecoding();

// The module's one entry point: 0 when `out` holds the round trip's bytes, 1 for a picture the
// decoder cannot load, 2 for another failure, described in `error`.
inline constexpr const char* kPictureDecoderEntry = "quorvane_picture_round_trip";
using PictureDecoderEntry = int (*)(const std::uint8_t* data, std::size_t size,
                                    std::vector<std::uint8_t>* out, std::string* error);
inline constexpr int kDecoderDone = 0;
inline constexpr int kDecoderInvalidGraphic = 1;
inline constexpr int kDecoderFailed = 2;

}  // namespace quorvane::cli
