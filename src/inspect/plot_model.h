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

// One set of axes. Panels are stacked and share the position axis; each has its own
// intensity scale, so that a normalised spectrum near 1 and an unscaled one near 65,535 can
// both be read.
struct PlotPanel {
  std::string intensity_label;
  std::vector<PlotSeries> series;
};

struct PlotModel {
  std::string title;  // UTF-8
  std::vector<PlotPanel> panels;
};

// A measurement file gives one panel with its spectrum; a converted file a panel with its
// normalised spectrum above one with its unscaled spectrum. The title is the file's name
// without its folders.
PlotModel PlotModelOf(const std::string& file, const RecordFile& record);

// A value range with ticks at round numbers (1, 2 or 5 times a power of ten).
struct Axis {
  double low = 0;
  double high = 1;
  std::vector<double> ticks;

  // Where `value` lies between low (0) and high (1).
  double Fraction(double value) const;
};

// A range that starts and ends at a tick and covers every value given: for intensities.
Axis AxisCovering(const std::vector<double>& values);
// A range from the smallest to the largest value, with the round ticks that fall inside it:
// for positions, so the spectrum fills the width.
Axis AxisFitted(const std::vector<double>& values);

// A tick value as a short label: at most six significant digits, independent of the locale.
std::string TickLabel(double value);

}  // namespace quorvane::inspect
