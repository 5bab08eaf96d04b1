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

// The bytes to export for a record's picture: those that loading and saving it back would
// leave in the file, when it is a bitmap the picture area loads (saving those back gives the
// same bytes, so the file is written once instead of twice), else the picture as it is, for
// the loading to refuse. Valid until the next picture.
std::span<const std::uint8_t> PictureToExport(ConversionContext& context,
                                              std::span<const std::uint8_t> picture);

}  // namespace quorvane::conversion
