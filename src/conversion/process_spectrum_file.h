#pragma once

#include <optional>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"
#include "conversion/zoka_lock.h"

namespace quorvane::conversion {

// Converts the file named by the context's SourcePath: loads and shows it, normalises its
// spectrum and stamps the converted record. Returns false when the file yielded no record,
// which ends the conversion; raised errors end it and pass to the caller. Either way only a
// conversion that returned true leaves a record the save command writes.
bool ProcessSpectrumFile(ConversionContext& context, ResultView& view);

// The ZOKA folder as one conversion holds it, so that no other conversion changes its files
// meanwhile; none when the context says it is not to be locked. Taking it may wait for
// another conversion, shown through the view, which may give the wait up.
using ZokaFolderHold = std::optional<ZokaLock>;
ZokaFolderHold HoldZokaFolder(ConversionContext& context, ResultView& view);

// The stages, in the order ProcessSpectrumFile runs them. Loading and display is the
// source record's reading (false when the file yielded no record) and then, with the ZOKA
// folder held, the picture's export and the display of the record's fields. LoadAndDisplay
// runs both, holding the folder while the second runs.
bool LoadSourceRecord(ConversionContext& context, ResultView& view);
void ShowLoadedRecord(ConversionContext& context, ResultView& view);
bool LoadAndDisplay(ConversionContext& context, ResultView& view);
void NormaliseSpectrum(ConversionContext& context);
void StampConvertedRecord(ConversionContext& context, ResultView& view);

}  // namespace quorvane::conversion
