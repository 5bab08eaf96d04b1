/*
 * Checks the path's length before a conversion starts; a refused path leaves SourcePath as it was.
 */
#include "conversion/open_source_file.h"

#include "conversion/process_spectrum_file.h"
#include "platform/text_encoding.h"

namespace quorvane::conversion {

bool ConvertChosenFile(ConversionContext& context, ResultView& view,
                       const std::string& native_path) {
  // Counted in bytes: 255 pass, 256 are refused.
  if (native_path.size() > kMaxSourcePathLength) {
    // Nothing of the previous file may be saved under this name either.
    context.State().CompletedSourcePath.reset();
    context.State().PictureKeptInvalid = false;
    view.ShowMessage(
        "The path of the chosen file is longer than 255 characters and cannot be "
        "opened: " +
        platform::NativePathToUtf8(native_path));
    return false;
  }
  context.State().SourcePath.Assign(native_path);
  ProcessSpectrumFile(context, view);
  // True even when ProcessSpectrumFile returned false: it says only that the path was accepted.
  return true;
}

}  // namespace quorvane::conversion
