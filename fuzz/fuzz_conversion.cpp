// The whole headless conversion of one measurement file, from a patch script
// (support/measurement_file.h). Raised errors are expected; anything else is a finding.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "conversion/conversion_state.h"
#include "conversion/open_source_file.h"
#include "environment/environ.h"
#include "platform/exception.h"
#include "platform/io_result.h"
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
    const auto at = file.begin() + kLines + (k - 1) * records::MeasurementLayout::kLineSize;
    if (!std::equal(unscaled.begin(), unscaled.end(), at)) std::abort();
  }
}

// Every input starts from the zero-filled state, so that a finding does not depend on the
// inputs before it. The state is rebuilt in place: a fresh 7 MB allocation for every input, as
// ResetState makes, would take most of the time.
void FreshState() {
  conversion::ConversionState& state = conversion::State();
  state.~ConversionState();
  new (&state) conversion::ConversionState();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::DriveRoot();
  environment::EnvironStartup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t>& file = fuzzing::MeasurementFile({data, size});
  const std::string path = fuzzing::DriveFile("measurement.dat");
  fuzzing::WriteFileBytes(path, file);
  FreshState();
  platform::FetchIoResult();
  fuzzing::PictureView view;
  const auto& state = conversion::State();
  try {
    conversion::ConvertChosenFile(view, path);
  } catch (const Exception&) {
    // What an interrupted conversion left in the converted record must never be saved.
    if (state.CompletedSourcePath) std::abort();
    return 0;
  }
  if (state.CompletedSourcePath) {
    CheckCompleted(file, state);
  } else if (view.messages == 0) {
    std::abort();  // a conversion that stops without an error tells the user why
  }
  return 0;
}
