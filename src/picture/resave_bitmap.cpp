#include "picture/resave_bitmap.h"

#include <algorithm>

#include "picture/bitmap_check.h"
#include "picture/direct_resave.h"
#include "picture/picture_file_io.h"
#include "platform/errors.h"

namespace quorvane::picture {
namespace {

// The buffers of the last picture, reused by the next: a fresh 2 MB buffer for each picture
// would be handed back to the system and faulted in again every time.
struct ResaveBuffers {
  std::vector<std::uint8_t> read;
  std::vector<std::uint8_t> written;
};

ResaveBuffers& Buffers() {
  static ResaveBuffers buffers;
  return buffers;
}

}  // namespace

void ResaveBitmap(const std::string& native_path, int default_dots_per_metre,
                  const DecoderRoundTrip& round_trip) {
  ResaveBuffers& buffers = Buffers();
  ReadWholeFile(native_path, buffers.read);
  const std::span<const std::uint8_t> bytes = buffers.read;
  if (bytes.empty()) {
    buffers.written.clear();
  } else {
    if (FindBitmapFault(bytes) != BitmapFault::kNone) throw EInvalidGraphic();
    if (!DirectResave(bytes, default_dots_per_metre, buffers.written)) {
      round_trip(bytes, buffers.written);
    }
  }
  if (buffers.written.size() == bytes.size() && std::ranges::equal(buffers.written, bytes)) return;
  WriteWholeFile(native_path, buffers.written);
}

}  // namespace quorvane::picture
