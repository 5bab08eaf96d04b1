#pragma once

#include <string>

#include "inspect/plot_format.h"
#include "inspect/plot_model.h"

namespace quorvane::inspect {

// Draws the model as an SVG document or a PNG image. Both go through the same painting code,
// onto QSvgGenerator or onto a QImage. Text needs Qt's fonts, which need a QGuiApplication;
// one with the offscreen platform is made while drawing if none exists.
std::string PlotBytes(const PlotModel& model, PlotFormat format);

// Draws the model and writes it to `path`, replacing the file only when the whole picture
// was written. Throws ExportError. This build's PlotWriter.
void WritePlot(const std::string& path, const PlotModel& model);

}  // namespace quorvane::inspect
