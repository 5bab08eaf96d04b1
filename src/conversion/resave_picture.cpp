#include "conversion/resave_picture.h"

#include <algorithm>
#include <cstddef>

#include "conversion/conversion_context.h"
#include "conversion/exported_picture_file.h"
#include "picture/picture_errors.h"

namespace quorvane::conversion {
namespace {
// No picture the program exports comes near this; a larger file is refused before it is read
// whole into memory.
constexpr std::size_t kLargestPicture = std::size_t{1} << 28;
}  // namespace

std::span<const std::uint8_t> ResaveExportedPicture(ConversionContext& context) {
  const std::string& path = context.Folders().ExportedPicture();
  const std::string shown_as = context.Folders().DisplayPath(path);
  KeptBuffers& buffers = context.Buffers();
  if (!ReadExportedPicture(path, shown_as, kLargestPicture, buffers.picture_read)) {
    throw EInvalidGraphic();
  }
  // The file holds what PictureToExport made, as it does after a successful export: those
  // bytes are the picture saved back already.
  if (buffers.picture_read == buffers.picture_written) return buffers.picture_written;
  picture::ResavedBitmap(buffers.picture_read, context.Pictures(), buffers.picture_written);
  if (!std::ranges::equal(buffers.picture_written, buffers.picture_read)) {
    WriteExportedPicture(path, shown_as, buffers.picture_written);
  }
  return buffers.picture_written;
}

void ShowExportedPicture(ConversionContext& context, ResultView& view) {
  std::span<const std::uint8_t> picture;
  try {
    picture = ResaveExportedPicture(context);
  } catch (const EInvalidGraphic&) {
    if (!context.KeepsInvalidPictures()) throw;
    context.State().PictureKeptInvalid = true;
    return;
  }
  view.ShowPicture(picture);
}

std::span<const std::uint8_t> PictureToExport(ConversionContext& context,
                                              std::span<const std::uint8_t> picture) {
  KeptBuffers& buffers = context.Buffers();
  try {
    picture::ResavedBitmap(picture, context.Pictures(), buffers.picture_written);
  } catch (...) {
    // Whatever stops it here stops the loading of the exported file the same way. Nothing
    // of a half-made picture may be taken for the saved one.
    buffers.picture_written.clear();
    return picture;
  }
  return buffers.picture_written;
}

}  // namespace quorvane::conversion
