/*
 * Gates the bitmap round trip: empty input ends early, and other bytes must pass the fault check
 * before they are rewritten.
 */
#include "picture/resave_bitmap.h"

#include "picture/bitmap_check.h"
#include "picture/bitmap_round_trip.h"
#include "picture/picture_errors.h"

namespace quorvane::picture {

void ResavedBitmap(std::span<const std::uint8_t> file, const PictureDecoding& decoding,
                   std::vector<std::uint8_t>& out) {
  if (file.empty()) {
    // The caller's buffer may still hold an earlier picture's bytes.
    out.clear();
    return;
  }
  // RoundTripBitmap relies on this check having passed, so it must run first.
  if (FindBitmapFault(file) != BitmapFault::kNone) throw EInvalidGraphic();
  RoundTripBitmap(file, decoding.default_dots_per_metre, out);
}

}  // namespace quorvane::picture
