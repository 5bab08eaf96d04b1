#pragma once

#include <string>
#include <vector>

#include "inspect/record_file.h"
#include "inspect/spectrum_line.h"

namespace quorvane::inspect {

// One spectrum to draw: the lines that parse as numbers, in the order they are stored.
struct PlotSeries {
  std::string name;
  std::string colour;  // "#rrggbb"
  std::vector<SpectrumPoint> points;
};

struct PlotModel {
  std::string title;  // UTF-8
  std::vector<PlotSeries> series;
};

// A measurement file gives its spectrum; a converted file its normalised and its unscaled
// spectrum.
PlotModel PlotModelOf(const std::string& file, const RecordFile& record);

// A value range with evenly spaced ticks at round numbers that covers every value given.
struct Axis {
  double low = 0;
  double high = 1;
  std::vector<double> ticks;

  // Where `value` lies between low (0) and high (1).
  double Fraction(double value) const;
};

Axis AxisCovering(const std::vector<double>& values);

// A tick value as a short label: at most six significant digits, independent of the locale.
std::string TickLabel(double value);

}  // namespace quorvane::inspect
