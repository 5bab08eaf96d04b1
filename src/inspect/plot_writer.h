#pragma once

#include <string>

#include "inspect/plot_model.h"

namespace quorvane::inspect {

// Draws a plot and writes it to a file named .svg or .png, replacing the file only when the
// whole picture was written. Throws ExportError.
using PlotWriter = void (*)(const std::string& path, const PlotModel& model);

// The plot writer this program was built with, or nullptr in a build without Qt, which
// draws the plots: such a build refuses --plot.
PlotWriter BuiltPlotWriter();

}  // namespace quorvane::inspect
