#pragma once

#include <string>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"

namespace quorvane::conversion {

// Native path the converted record of `source_path` is saved under: the source's full name
// with ".vxq" appended.
std::string ConvertedFilePath(const std::string& source_path);

// The save command: writes the context's ConvertedRecord next to the source and confirms
// through the view. Returns true when a file was written.
bool SaveConvertedFile(ConversionContext& context, ResultView& view);

}  // namespace quorvane::conversion
