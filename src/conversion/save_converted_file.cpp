/*
 * Saves the converted record as a file. Both save commands come down to one check of the
 * completion mark, then WriteConvertedRecord, which throws on failure, so the confirmation and the
 * true result are reached only after the file was replaced.
 */
#include "conversion/save_converted_file.h"

#include "conversion/conversion_context.h"
#include "platform/errors.h"
#include "platform/files/atomic_file.h"
#include "platform/io_result.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::conversion {

std::string ConvertedFilePath(const std::string& source_path) {
  // The source's own extension stays: a.dat gives a.dat.vxq, so a.dat and a.txt do not share a
  // target.
  return source_path + ".vxq";
}

bool SaveConvertedFile(ConversionContext& context, ResultView& view) {
  return SaveConvertedFile(context, view, ConvertedFilePath(context.State().SourcePath.Str()),
                           kSavedInTheSameDirectory);
}

bool SaveConvertedFile(ConversionContext& context, ResultView& view, const std::string& target_path,
                       std::string_view confirmation) {
  const ConversionState& state = context.State();
  const std::string source = state.SourcePath.Str();
  // Only a record that a completed conversion made from this very file may carry its name;
  // a conversion clears the mark before it takes up a file.
  if (!state.CompletedSourcePath) {
    view.ShowMessage(source.empty()
                         ? "Nothing to save: no measurement file has been converted."
                         : "Nothing to save: the conversion of " +
                               platform::NativePathToUtf8(source) + " did not complete.");
    return false;
  }
  WriteConvertedRecord(state.ConvertedRecord.Bytes(), target_path, context.Io());
  view.ShowMessage(confirmation);
  return true;
}

void WriteConvertedRecord(std::span<const std::uint8_t> record, const std::string& target_path,
                          platform::IoResult& io, platform::KnownLeftovers* known,
                          platform::PlacingTurn* turn) {
  // Drops a failure still pending from earlier work, which would otherwise be raised below as this
  // save's.
  io.Fetch();
  if (!platform::ReplaceFileAtomically(
          target_path, record, io, platform::SaveTemporary::kUnnamedWherePossible, known, turn)) {
    // Throws the recorded failure if there is one; a failed replacement that left no code is
    // reported as disk full, so it never returns normally.
    RaiseIfIoResultPending(io);
    throw EInOutError(platform::io_code::kDiskFull);
  }
}

}  // namespace quorvane::conversion
