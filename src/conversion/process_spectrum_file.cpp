#include "conversion/process_spectrum_file.h"

namespace quorvane::conversion {

void ProcessSpectrumFile(ConversionContext& context, ResultView& view) {
  ConversionState& state = context.State();
  // Until this conversion has run to its end, ConvertedRecord holds nothing that may be saved.
  state.CompletedSourcePath.reset();
  state.PictureKeptInvalid = false;
  ZokaFolderHold hold;
  if (!LoadAndDisplay(context, view, hold)) return;
  NormaliseSpectrum(context);
  hold.reset();
  StampConvertedRecord(context, view);
  state.CompletedSourcePath = state.SourcePath.Str();
}

}  // namespace quorvane::conversion
