#include "conversion/save_converted_file.h"

#include "conversion/conversion_context.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/text_encoding.h"

namespace quorvane::conversion {

std::string ConvertedFilePath(const std::string& source_path) {
  return source_path + ".vxq";
}

bool SaveConvertedFile(ConversionContext& context, ResultView& view) {
  const ConversionState& state = context.State();
  const std::string source = state.SourcePath.Str();
  // Only a record that a completed conversion made from this very file may carry its name.
  if (!state.CompletedSourcePath || *state.CompletedSourcePath != source) {
    view.ShowMessage(source.empty()
                         ? "Nothing to save: no measurement file has been converted."
                         : "Nothing to save: the conversion of " +
                               platform::NativePathToUtf8(source) + " did not complete.");
    return false;
  }
  platform::IoResult& io = context.Io();
  io.Fetch();
  if (!platform::ReplaceFileAtomically(ConvertedFilePath(source), state.ConvertedRecord.Bytes(),
                                       io)) {
    RaiseIfIoResultPending(io);
    throw EInOutError(platform::io_code::kDiskFull);
  }
  view.ShowMessage("Saved in the same directory");
  return true;
}

}  // namespace quorvane::conversion
