#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvane::picture {

// Loads the bitmap file at `native_path`, checks it, saves the loaded picture back to the same
// path as a BMP, and returns the image to show. An empty file is an empty picture (null QImage),
// saved back as an empty file.
QImage LoadAndResaveBitmap(const std::string& native_path);

// The bytes the load-and-save-back round trip writes for a bitmap file's contents, always
// through the decoder, into `out`. Raises EInvalidGraphic for a picture it cannot load.
void ResaveThroughDecoder(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> ResaveThroughDecoder(std::span<const std::uint8_t> file);

}  // namespace quorvane::picture
