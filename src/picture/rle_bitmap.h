#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace quorvane::picture {

// Whether a bitmap file that FindBitmapFault accepted holds run-length encoded pixels.
bool IsRunLengthEncoded(std::span<const std::uint8_t> file);

// The picture of an accepted run-length encoded bitmap file: an indexed image with the file's
// palette and resolution, in which every pixel the stream skips shows palette entry 0.
// The image reader of Qt leaves such pixels as it found the memory, so it is not used here.
QImage DecodeRunLengthBitmap(std::span<const std::uint8_t> file);

}  // namespace quorvane::picture
