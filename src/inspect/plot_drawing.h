#pragma once

#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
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

// A series' points as the painter draws them in `frame`.
QPolygonF CurveInFrame(const QRectF& frame, const PlotSeries& series, const Axis& x_axis,
                       const Axis& y_axis);

// Where a panel's curves and its legend of `legend_size` go, given the panel's `frame`: the
// legend in the first corner of the frame, from the top right on, that no curve passes
// through; when every corner is crossed, above the curves, the frame giving up the legend's
// height at its top. Either way the legend covers no data.
struct PanelPlace {
  QRectF frame;
  QRectF legend;
};
PanelPlace PlacePanel(const QRectF& frame, const PlotPanel& panel, const Axis& x_axis,
                      QSizeF legend_size);

// Draws the title, each panel's frame, ticks, tick labels, axis labels, curves and legend
// onto a white page of the layout's size. Every text is placed by its baseline, measured
// with the painter's font, so that renderers that ignore SVG's text alignment attributes
// show it in the same place.
void DrawPlot(const PlotModel& model, const PlotLayout& layout, QPainter& painter);

}  // namespace quorvane::inspect
