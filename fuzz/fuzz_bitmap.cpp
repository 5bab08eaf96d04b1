// The picture check and the load and save-back of a conversion: only what the check accepts is
// saved back, the bytes are those of Qt's own load and save back (or both refuse the picture),
// and the picture saved back saves back to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "picture/bitmap_check.h"
#include "picture/bitmap_file.h"
#include "picture/resave_bitmap.h"
#include "platform/errors.h"

using namespace quorvane;

namespace {

// The fuzzer runs without a screen, as the command-line tool does.
const picture::PictureDecoding kDecoding{picture::kDotsPerMetreWithoutScreen};

std::optional<std::vector<std::uint8_t>> Resaved(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out;
  try {
    picture::ResavedBitmap(bytes, kDecoding, out);
  } catch (const EInvalidGraphic&) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> ResavedByQt(std::span<const std::uint8_t> bytes) {
  try {
    return picture::ResaveThroughDecoder(bytes);
  } catch (const EInvalidGraphic&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<std::vector<std::uint8_t>> saved = Resaved(bytes);
  if (saved != ResavedByQt(bytes)) std::abort();
  if (!saved || size == 0) return 0;
  if (picture::FindBitmapFault(bytes) != picture::BitmapFault::kNone) std::abort();
  if (Resaved(*saved) != saved) std::abort();
  return 0;
}
