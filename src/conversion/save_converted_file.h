#pragma once

#include <string>
#include <string_view>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"

namespace quorvane::conversion {

// Native path the converted record of `source_path` is saved under: the source's full name
// with ".vxq" appended.
std::string ConvertedFilePath(const std::string& source_path);

// The save command: writes the context's ConvertedRecord next to the source and confirms
// through the view. Returns true when a file was written.
bool SaveConvertedFile(ConversionContext& context, ResultView& view);

// The same save to another place: writes the record to `target_path`, whose folder exists,
// and confirms with `confirmation`.
bool SaveConvertedFile(ConversionContext& context, ResultView& view, const std::string& target_path,
                       std::string_view confirmation);

}  // namespace quorvane::conversion
