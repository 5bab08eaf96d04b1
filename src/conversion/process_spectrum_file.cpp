#include "conversion/process_spectrum_file.h"

namespace quorvane::conversion {

bool ProcessSpectrumFile(ConversionContext& context, ResultView& view) {
  ConversionState& state = context.State();
  // Until this conversion has run to its end, ConvertedRecord holds nothing that may be saved.
  state.CompletedSourcePath.reset();
  state.PictureKeptInvalid = false;
  if (!LoadSourceRecord(context, view)) return false;
  // The spectrum's numbers are worked out while the picture is exported and saved back.
  const SpectrumForecastScope forecast(context.Forecaster(), state.SourceRecord);
  {
    // The picture and the scratch files have fixed names in ZOKA: no other conversion may
    // change them from the export until the last scratch file has been read back.
    const ZokaFolderHold zoka = HoldZokaFolder(context, view);
    ShowLoadedRecord(context, view);
    NormaliseSpectrum(context);
  }
  StampConvertedRecord(context, view);
  state.CompletedSourcePath = state.SourcePath.Str();
  return true;
}

ZokaFolderHold HoldZokaFolder(ConversionContext& context, ResultView& view) {
  if (!context.LocksZokaFolder()) return std::nullopt;
  return ZokaFolderHold(
      std::in_place, context.Folders().Zoka(),
      [&view](std::string_view text) { view.ShowWaiting(text); },
      [&view] { return view.KeepWaiting(); });
}

}  // namespace quorvane::conversion
