#include "picture/bitmap_file.h"
#include "support/test_context.h"

namespace quorvane::testing {

// The window's resolution for pictures that state none: Qt's, in this process.
picture::PictureDecoding TestPictureDecoding() {
  return picture::InProcessDecoding();
}

}  // namespace quorvane::testing
