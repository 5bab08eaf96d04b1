#pragma once

#include <QByteArray>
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

// The bytes the load-and-save-back round trip writes for a bitmap file's contents, always
// through the decoder, into `out`; `encoded` is the encoder's memory, kept from one picture
// to the next. Raises EInvalidGraphic for a picture it cannot load.
void ResaveThroughDecoder(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out,
                          QByteArray& encoded);

// Pictures decoded in this process, with the resolution Qt gives a new image here (the
// screen's once a GUI application exists) for pictures that state none. The round trip keeps
// its memory from one picture to the next.
PictureDecoding InProcessDecoding();

}  // namespace quorvane::picture
