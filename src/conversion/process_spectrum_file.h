#pragma once

#include <optional>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"
#include "platform/zoka_folder_lock.h"

namespace quorvane::conversion {

// Converts the file named by the context's SourcePath: loads and shows it, normalises its
// spectrum and stamps the converted record. Raised errors end it and pass to the caller.
void ProcessSpectrumFile(ConversionContext& context, ResultView& view);

// The ZOKA folder as one conversion holds it, from the picture export until the last
// scratch file has been read back, so that no other conversion changes its files meanwhile.
using ZokaFolderHold = std::optional<platform::ZokaFolderLock>;

// The three stages, in the order ProcessSpectrumFile runs them.
// Returns false when the file yielded no record, which ends the conversion. The ZOKA folder
// is taken into `hold` before the picture is exported, unless the context says it is not to
// be locked; without `hold` it is held only while the stage runs.
bool LoadAndDisplay(ConversionContext& context, ResultView& view, ZokaFolderHold& hold);
bool LoadAndDisplay(ConversionContext& context, ResultView& view);
void NormaliseSpectrum(ConversionContext& context);
void StampConvertedRecord(ConversionContext& context, ResultView& view);

}  // namespace quorvane::conversion
