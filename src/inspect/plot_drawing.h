#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <vector>

#include "inspect/plot_model.h"

namespace quorvane::inspect {

// Where things go in a picture of a given number of panels: every picture is 800 pixels wide,
// one panel makes it 500 high, two stacked panels 720.
struct PlotLayout {
  QSize size;
  std::vector<QRectF> frames;  // one per panel, from the top
};

PlotLayout LayoutFor(std::size_t panel_count);

// Draws the title, each panel's frame, ticks, tick labels, axis labels, curves and legend
// onto a white page of the layout's size. Every text is placed by its baseline, measured
// with the painter's font, so that renderers that ignore SVG's text alignment attributes
// show it in the same place.
void DrawPlot(const PlotModel& model, const PlotLayout& layout, QPainter& painter);

}  // namespace quorvane::inspect
