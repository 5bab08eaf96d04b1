#include "inspect/plot_drawing.h"

namespace quorvane::inspect {
namespace {

using Align = Canvas::Align;

constexpr const char* kAxisColour = "#000000";
constexpr const char* kGridColour = "#dddddd";
constexpr double kTickLength = 5;

double PixelX(const Axis& axis, double value) {
  return PlotFrame::kLeft + axis.Fraction(value) * (PlotFrame::kRight - PlotFrame::kLeft);
}
double PixelY(const Axis& axis, double value) {
  return PlotFrame::kBottom - axis.Fraction(value) * (PlotFrame::kBottom - PlotFrame::kTop);
}

void DrawAxes(const Axis& x_axis, const Axis& y_axis, Canvas& canvas) {
  for (const double tick : x_axis.ticks) {
    const double x = PixelX(x_axis, tick);
    canvas.Line(x, PlotFrame::kTop, x, PlotFrame::kBottom, kGridColour, 1);
    canvas.Line(x, PlotFrame::kBottom, x, PlotFrame::kBottom + kTickLength, kAxisColour, 1);
    canvas.Text(x, PlotFrame::kBottom + kTickLength + 3, TickLabel(tick), Align::kMiddle,
                Align::kStart);
  }
  for (const double tick : y_axis.ticks) {
    const double y = PixelY(y_axis, tick);
    canvas.Line(PlotFrame::kLeft, y, PlotFrame::kRight, y, kGridColour, 1);
    canvas.Line(PlotFrame::kLeft - kTickLength, y, PlotFrame::kLeft, y, kAxisColour, 1);
    canvas.Text(PlotFrame::kLeft - kTickLength - 3, y, TickLabel(tick), Align::kEnd,
                Align::kMiddle);
  }
  canvas.Line(PlotFrame::kLeft, PlotFrame::kBottom, PlotFrame::kRight, PlotFrame::kBottom,
              kAxisColour, 1);
  canvas.Line(PlotFrame::kLeft, PlotFrame::kTop, PlotFrame::kLeft, PlotFrame::kBottom, kAxisColour,
              1);
  canvas.Text((PlotFrame::kLeft + PlotFrame::kRight) / 2, kPlotHeight - 8, "position",
              Align::kMiddle, Align::kEnd);
  canvas.Text(PlotFrame::kLeft, PlotFrame::kTop - 8, "intensity", Align::kMiddle, Align::kEnd);
}

void DrawLegend(const PlotModel& model, Canvas& canvas) {
  double y = PlotFrame::kTop + 14;
  for (const PlotSeries& series : model.series) {
    const double x = PlotFrame::kRight - 130;
    canvas.Line(x, y, x + 24, y, series.colour, 2);
    canvas.Text(x + 30, y, series.name + " (" + std::to_string(series.points.size()) + ")",
                Align::kStart, Align::kMiddle);
    y += 18;
  }
}

}  // namespace

void DrawPlot(const PlotModel& model, Canvas& canvas) {
  std::vector<double> positions;
  std::vector<double> intensities;
  for (const PlotSeries& series : model.series) {
    for (const SpectrumPoint& point : series.points) {
      positions.push_back(point.position);
      intensities.push_back(point.intensity);
    }
  }
  const Axis x_axis = AxisCovering(positions);
  const Axis y_axis = AxisCovering(intensities);

  canvas.Text(kPlotWidth / 2.0, 8, model.title, Align::kMiddle, Align::kStart);
  DrawAxes(x_axis, y_axis, canvas);
  for (const PlotSeries& series : model.series) {
    Canvas::Points points;
    points.reserve(series.points.size());
    for (const SpectrumPoint& point : series.points) {
      points.emplace_back(PixelX(x_axis, point.position), PixelY(y_axis, point.intensity));
    }
    canvas.Polyline(points, series.colour, 1.5);
  }
  DrawLegend(model, canvas);
}

}  // namespace quorvane::inspect
