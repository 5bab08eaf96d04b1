#pragma once

#include <QImage>
#include <string>

namespace quorvane::picture {

// Loads the bitmap file at `native_path`, checks it, saves the loaded picture back to the same
// path as a BMP, and returns the image to show. An empty file is an empty picture (null QImage),
// saved back as an empty file.
QImage LoadAndResaveBitmap(const std::string& native_path);

}  // namespace quorvane::picture
