#include "conversion/process_spectrum_file.h"

#include "conversion/conversion_state.h"

namespace quorvane::conversion {

void ProcessSpectrumFile(ResultView& view) {
  ConversionState& state = State();
  // Until this conversion has run to its end, ConvertedRecord holds nothing that may be saved.
  state.CompletedSourcePath.reset();
  ZokaFolderHold hold;
  if (!LoadAndDisplay(view, hold)) return;
  NormaliseSpectrum();
  hold.reset();
  StampConvertedRecord(view);
  state.CompletedSourcePath = state.SourcePath.Str();
}

}  // namespace quorvane::conversion
