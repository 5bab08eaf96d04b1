#pragma once

#include <cstdint>
#include <span>

namespace quorvane::picture {

// The first thing found wrong with a bitmap file, in the order the checks run.
enum class BitmapFault {
  kNone,
  kNotBitmap,       // does not start with "BM"
  kHeaderCut,       // the file ends inside its headers
  kUnknownHeader,   // an info header size the program does not read
  kPlanesNotOne,    // the header's plane count is not 1
  kBadDimensions,   // zero, negative or absurdly large width or height
  kBadBitCount,     // bits per pixel not allowed for this header
  kBadCompression,  // compression unknown or not matching the bits per pixel
  kBadMasks,        // colour masks empty, overlapping, split, too narrow or too wide
  kBadPalette,      // palette larger than the bits allow or not before the pixel data
  kBadPixelOffset,  // pixel data offset outside the file
  kPixelDataCut,    // the file ends before the last row of pixels
  kBadRleStream,    // compressed pixels cut off or not fitting the picture
};

// Checks the headers, palette and pixel data of a bitmap file held in memory, so that a
// decoder given these bytes reads only what lies inside them. Run-length encoded pixels are
// checked as DecodeRleStream reads them.
BitmapFault FindBitmapFault(std::span<const std::uint8_t> file);

}  // namespace quorvane::picture
