#include "support/test_context.h"

namespace quorvane::testing {

// Without Qt there is no window: pictures are saved back as the command-line tool saves them.
picture::PictureDecoding TestPictureDecoding() {
  return picture::PictureDecoding{picture::kDotsPerMetreWithoutScreen};
}

}  // namespace quorvane::testing
