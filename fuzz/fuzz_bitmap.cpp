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
#include "picture/bitmap_header.h"
#include "picture/bitmap_layout.h"
#include "picture/picture_errors.h"
#include "picture/resave_bitmap.h"

using namespace quorvane;

namespace {

// The fuzzer runs without a screen, as the command-line tool does.
const picture::PictureDecoding kDecoding{picture::kDotsPerMetreWithoutScreen};

// A run-length picture of a few bytes may declare millions of pixels, every one of which both
// decoders zero-fill before painting the runs: such inputs would spend the fuzzer's time in
// memset rather than in the decoding. Only the fuzzer leaves them out; the program's own
// handling of them is unchanged.
constexpr std::uint64_t kLargestRunLengthPixels = std::uint64_t{1} << 18;

bool IsLargeRunLengthPicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || picture::FindBitmapFault(bytes) != picture::BitmapFault::kNone) {
    return false;
  }
  const picture::BitmapHeader header = picture::ReadBitmapHeader(bytes);
  const bool run_length = header.header_size != picture::layout::kCoreHeaderSize &&
                          (header.compression == picture::layout::kRle8 ||
                           header.compression == picture::layout::kRle4);
  return run_length &&
         static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.rows) >
             kLargestRunLengthPixels;
}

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
  if (IsLargeRunLengthPicture(bytes)) return 0;
  const std::optional<std::vector<std::uint8_t>> saved = Resaved(bytes);
  if (saved != ResavedByQt(bytes)) std::abort();
  if (!saved || size == 0) return 0;
  if (picture::FindBitmapFault(bytes) != picture::BitmapFault::kNone) std::abort();
  if (Resaved(*saved) != saved) std::abort();
  return 0;
}
