// The picture check and the load that the picture area does: only what the check accepts is
// decoded, and the picture saved back loads again as the same picture.

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "picture/bitmap_check.h"
#include "picture/bitmap_file.h"
#include "platform/exception.h"
#include "support/fuzz_drive.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const bool accepted = picture::FindBitmapFault(bytes) == picture::BitmapFault::kNone;
  const std::string path = fuzzing::DriveFile("ZOKA/xxxx.BMP");
  fuzzing::WriteFileBytes(path, bytes);
  QImage image;
  try {
    image = picture::LoadAndResaveBitmap(path);
  } catch (const Exception&) {
    return 0;
  }
  if (!accepted && size != 0) std::abort();
  const QImage again = picture::LoadAndResaveBitmap(path);
  if (again.convertToFormat(QImage::Format_RGB32) != image.convertToFormat(QImage::Format_RGB32)) {
    std::abort();
  }
  return 0;
}
