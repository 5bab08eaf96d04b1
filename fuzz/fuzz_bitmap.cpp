// The picture check and the load and save-back of a conversion: only what the check accepts is
// decoded, and the picture saved back loads again as the same picture.

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "picture/bitmap_check.h"
#include "picture/bitmap_file.h"
#include "platform/exception.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const picture::PictureDecoding decoding = picture::InProcessDecoding();
  const std::span<const std::uint8_t> bytes(data, size);
  const bool accepted = picture::FindBitmapFault(bytes) == picture::BitmapFault::kNone;
  QImage image;
  std::vector<std::uint8_t> saved;
  try {
    picture::ResavedBitmap(bytes, decoding, saved);
    image = picture::DecodeBitmap(bytes);
  } catch (const Exception&) {
    return 0;
  }
  if (!accepted && size != 0) std::abort();
  // What is saved back loads again as the same picture, and saves back to the same bytes.
  const QImage again = picture::DecodeBitmap(saved);
  if (again.convertToFormat(QImage::Format_RGB32) != image.convertToFormat(QImage::Format_RGB32)) {
    std::abort();
  }
  std::vector<std::uint8_t> twice;
  picture::ResavedBitmap(saved, decoding, twice);
  if (twice != saved) std::abort();
  return 0;
}
