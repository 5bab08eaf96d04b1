#pragma once

#include <string>

namespace quorvane::inspect {

enum class PlotFormat { kSvg, kPng };

// The format named by the path's extension (".svg" or ".png", in any case); false for any
// other path.
bool PlotFormatOf(const std::string& path, PlotFormat& format);

}  // namespace quorvane::inspect
