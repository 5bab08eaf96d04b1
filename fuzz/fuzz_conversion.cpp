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
void CheckCompleted(const std::vector<std::uint8_t>& file,
                    const conversion::ConversionState& state) {
  const auto carried = state.ConvertedRecord.MeasurementBytes();
  constexpr std::size_t kLines = records::MeasurementLayout::kLines;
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
  environment::EnvironStartup();
  Context();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t>& file = fuzzing::MeasurementFile({data, size});
  // The input is read from memory: writing and reading back 3 MB would cost more than the
  // conversion. An empty file stands at its path, for the check that the chosen file can be
  // read; the files the conversion writes itself are real ones.
  static const std::string path = [] {
    const std::string made = fuzzing::DriveFile("measurement.dat");
    fuzzing::WriteFileBytes(made, {});
    return made;
  }();
  conversion::ServeFileFromMemory(path, file);
  // Every input starts from a new context's state, so that a finding does not depend on the
  // inputs before it.
  conversion::ConversionContext& context = Context();
  context.Reset();
  fuzzing::PictureView view;
  const auto& state = context.State();
  const conversion::ConversionOutcome outcome = conversion::ConvertChosenFile(context, view, path);
  if (outcome.error) {
    // What an interrupted conversion left in the converted record must never be saved.
    if (state.CompletedSourcePath) std::abort();
    return 0;
  }
  if (outcome.Completed() != state.CompletedSourcePath.has_value()) std::abort();
  if (outcome.Completed()) {
    CheckCompleted(file, state);
  } else if (view.messages == 0) {
    std::abort();  // a conversion that stops without an error tells the user why
  }
  return 0;
}
