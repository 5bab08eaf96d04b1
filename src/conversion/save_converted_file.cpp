#include "conversion/save_converted_file.h"

#include "conversion/conversion_state.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/text_encoding.h"

namespace quorvane::conversion {

std::string ConvertedFilePath(const std::string& source_path) {
  return source_path + ".vxq";
}

bool SaveConvertedFile(ResultView& view) {
  const ConversionState& state = State();
  const std::string source = state.SourcePath.Str();
  // Only a record that a completed conversion made from this very file may carry its name.
  if (!state.CompletedSourcePath || *state.CompletedSourcePath != source) {
    view.ShowMessage(source.empty()
                         ? "Nothing to save: no measurement file has been converted."
                         : "Nothing to save: the conversion of " +
                               platform::NativePathToUtf8(source) + " did not complete.");
    return false;
  }
  platform::FetchIoResult();
  if (!platform::ReplaceFileAtomically(ConvertedFilePath(source), state.ConvertedRecord.Bytes())) {
    RaiseIfIoResultPending();
    throw EInOutError(101);
  }
  view.ShowMessage("Saved in the same directory");
  return true;
}

}  // namespace quorvane::conversion
