// The whole headless conversion of one measurement file, from a patch script
// (support/measurement_file.h). Raised errors are expected; anything else is a finding.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "conversion/memory_files.h"
#include "environment/environ.h"
#include "picture/bitmap_file.h"
#include "platform/exception.h"
#include "support/fuzz_drive.h"
#include "support/measurement_file.h"
#include "support/picture_view.h"

using namespace quorvane;

namespace {

// A completed conversion carries the record unchanged up to the lines, and keeps the lines
// as they were in the file among the unscaled ones.
void CheckCompleted(std::span<const std::uint8_t> file, const conversion::ConversionState& state) {
  const auto carried = state.ConvertedRecord.MeasurementBytes();
  constexpr std::size_t kLines = records::MeasurementLayout::kLines;
  if (file.size() < records::MeasurementLayout::kSize) std::abort();
  if (!std::equal(file.begin(), file.begin() + kLines, carried.begin())) std::abort();
  for (std::int32_t k = 1; k <= state.SourceRecord.LineCount(); ++k) {
    const auto unscaled = state.ConvertedRecord.UnscaledLineField(static_cast<std::size_t>(k));
    const auto at = file.begin() + kLines +
                    static_cast<std::ptrdiff_t>(static_cast<std::size_t>(k - 1) *
                                                records::MeasurementLayout::kLineSize);
    if (!std::equal(unscaled.begin(), unscaled.end(), at)) std::abort();
  }
}

// The run's one context, as the window keeps it, made once the drive is in place.
conversion::ConversionContext& Context() {
  static conversion::ConversionContext context =
      conversion::ConversionContext::ForThisProcess(picture::InProcessDecoding());
  return context;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::DriveRoot();
  // The exported picture and the scratch files are written and read back for every input:
  // in memory, that costs no system calls. The ZOKA folders and their lock stay real.
  conversion::KeepOwnFilesInMemory();
  environment::EnvironStartup();
  Context();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  conversion::ConversionContext& context = Context();
  // The input is read from memory: writing and reading back 3 MB would cost more than the
  // conversion. A file made from the template is made in the record the context keeps aside,
  // where only what changed since the previous input is patched; the conversion reads it from
  // there into its zero-filled source record. An empty file stands at its path, for the check
  // that the chosen file can be read.
  const fuzzing::MeasurementParts file =
      fuzzing::MeasurementFileIn({data, size}, context.Buffers().record->Bytes());
  static const std::string path = [] {
    const std::string made = fuzzing::DriveFile("measurement.dat");
    fuzzing::WriteFileBytes(made, {});
    return made;
  }();
  conversion::ServeFileFromMemory(path, {file.head, file.tail});
  fuzzing::PictureView view;
  const auto& state = context.State();
  const conversion::ConversionOutcome outcome = conversion::ConvertChosenFile(context, view, path);
  if (outcome.error) {
    // What an interrupted conversion left in the converted record must never be saved.
    if (state.CompletedSourcePath) std::abort();
  } else {
    if (outcome.Completed() != state.CompletedSourcePath.has_value()) std::abort();
    if (outcome.Completed()) {
      CheckCompleted(file.head, state);
    } else if (view.messages == 0) {
      std::abort();  // a conversion that stops without an error tells the user why
    }
  }
  // Every input starts from a new context's state, so that a finding does not depend on the
  // inputs before it. Resetting at the end frees what this input made in the state, so that
  // an input that leaks nothing has as many frees as allocations, and libFuzzer does not run
  // it again to look for a leak.
  context.Reset();
  return 0;
}
