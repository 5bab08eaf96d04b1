#pragma once

#include <cstdint>
#include <span>

#include "conversion/result_view.h"

namespace quorvane::conversion {

class ConversionContext;

// Loads the exported picture, checks it and saves it back as the picture area does (a file that
// already holds those bytes is left as it is). Returns the bytes of the picture as saved, which
// stay valid until the next picture. Raises EFOpenError when the file cannot be read or written and
// EInvalidGraphic for a picture that is not a valid bitmap.
std::span<const std::uint8_t> ResaveExportedPicture(ConversionContext& context);

// Resaves the exported picture and shows it. A picture that is not a valid bitmap raises, or,
// where the context keeps such pictures, stays in the exported file as it is, is not shown, and
// is noted in the state (PictureKeptInvalid).
void ShowExportedPicture(ConversionContext& context, ResultView& view);

}  // namespace quorvane::conversion
