#pragma once

#include <string>

#include "inspect/plot_model.h"

namespace quorvane::inspect {

enum class PlotFormat { kSvg, kPng };

// The format named by the path's extension (".svg" or ".png", in any case); false for any
// other path.
bool PlotFormatOf(const std::string& path, PlotFormat& format);

// Draws the model and writes it to `path`, replacing the file only when the whole picture
// was written. Returns an empty text on success, else why it failed. A PNG needs Qt's
// painting, which needs a QGuiApplication; one with the offscreen platform is made while
// painting if none exists.
std::string WritePlot(const std::string& path, const PlotModel& model);

}  // namespace quorvane::inspect
