#pragma once

#include "inspect/canvas.h"
#include "inspect/plot_model.h"

namespace quorvane::inspect {

// Every plot has the same size, so pictures of different files compare at a glance.
constexpr int kPlotWidth = 800;
constexpr int kPlotHeight = 500;

// The frame of the axes inside the picture, in pixels.
struct PlotFrame {
  static constexpr double kLeft = 80;
  static constexpr double kTop = 50;
  static constexpr double kRight = kPlotWidth - 30;
  static constexpr double kBottom = kPlotHeight - 60;
};

// Draws axes with ticks and labels, each series as a line and a legend onto a canvas of
// kPlotWidth x kPlotHeight pixels whose background is already white.
void DrawPlot(const PlotModel& model, Canvas& canvas);

}  // namespace quorvane::inspect
