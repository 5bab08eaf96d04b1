#include "conversion/resave_picture.h"

#include <algorithm>
#include <cstddef>

#include "conversion/conversion_context.h"
#include "platform/errors.h"
#include "platform/whole_file.h"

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
  if (!platform::ReadWholeFile(path, shown_as, kLargestPicture, buffers.picture_read)) {
    throw EInvalidGraphic();
  }
  picture::ResavedBitmap(buffers.picture_read, context.Pictures(), buffers.picture_written);
  if (!std::ranges::equal(buffers.picture_written, buffers.picture_read)) {
    platform::WriteWholeFile(path, shown_as, buffers.picture_written);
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

}  // namespace quorvane::conversion
