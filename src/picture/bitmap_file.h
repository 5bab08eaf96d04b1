#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/resave_bitmap.h"

namespace quorvane::picture {

// Decodes a bitmap file's bytes, checked first, into the picture to show: the one that saving
// it back stores. An empty file is an empty picture (null QImage). Raises EInvalidGraphic for
// a picture it cannot load.
QImage DecodeBitmap(std::span<const std::uint8_t> file);

// The bytes that Qt's own round trip writes for a bitmap file's contents: DecodeBitmap, then
// the picture saved with Qt's bitmap writer. The programs save with RoundTripBitmap, which
// makes the same bytes without Qt; this is what the tests and the fuzz target hold it to.
// Raises EInvalidGraphic for a picture it cannot load.
std::vector<std::uint8_t> ResaveThroughDecoder(std::span<const std::uint8_t> file);

// Pictures saved back by this process, with the resolution Qt gives a new image here (the
// screen's once a GUI application exists) for pictures that state none.
PictureDecoding InProcessDecoding();

}  // namespace quorvane::picture
