/*
 * Runs the exported picture through the conversion's own load, check and save, then decodes the
 * result into the image to show.
 */
#include "support/shown_picture.h"

#include "conversion/resave_picture.h"
#include "picture/bitmap_file.h"
#include "support/test_context.h"

namespace quorvane::testing {

QImage LoadAndShowExportedPicture(const std::string& drive_c) {
  conversion::ConversionContext context = TestContext(drive_c);
  return picture::DecodeBitmap(conversion::ResaveExportedPicture(context));
}

}  // namespace quorvane::testing
