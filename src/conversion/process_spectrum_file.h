#pragma once

#include "conversion/result_view.h"

namespace quorvane::conversion {

// Converts the file named by State().SourcePath: loads and shows it, normalises its
// spectrum and stamps the converted record. Raised errors end it and pass to the caller.
void ProcessSpectrumFile(ResultView& view);

// The three stages, in the order ProcessSpectrumFile runs them.
// Returns false when the file yielded no record, which ends the conversion.
bool LoadAndDisplay(ResultView& view);
void NormaliseSpectrum();
void StampConvertedRecord(ResultView& view);

}  // namespace quorvane::conversion
