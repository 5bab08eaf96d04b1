#pragma once

#include <string>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"

namespace quorvane::conversion {

// The longest source path, in bytes, that the program keeps.
inline constexpr std::size_t kMaxSourcePathLength = 255;

// Converts the chosen file: remembers its native path as SourcePath and runs
// ProcessSpectrumFile. A longer path than SourcePath can hold is refused with a message
// instead of being cut to another file's name. Raised errors pass to the caller.
// Returns false when the path was refused.
bool ConvertChosenFile(ConversionContext& context, ResultView& view,
                       const std::string& native_path);

}  // namespace quorvane::conversion
