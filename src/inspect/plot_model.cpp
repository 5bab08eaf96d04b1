#include "inspect/plot_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "inspect/export_file.h"
#include "inspect/record_spectrum.h"

namespace quorvane::inspect {
namespace {

constexpr int kWantedTickCount = 5;
constexpr int kMostTicks = 20;
// Intensity axes reach at least a twentieth of the data's span above its highest point
// (half the span divided by this).
constexpr double kHeadroomShare = 10;

// A step of 1, 2 or 5 times a power of ten that splits a span of twice `half_span` into about
// the wanted count. The half is passed so that no span overflows.
double RoundStep(double half_span) {
  const double raw = half_span / kWantedTickCount * 2;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normalised = raw / magnitude;
  const double factor = normalised < 1.5 ? 1 : normalised < 3 ? 2 : normalised < 7 ? 5 : 10;
  return factor * magnitude;
}

// The smallest and largest value, moved apart when they are equal so that the range has a
// width.
std::pair<double, double> RangeOf(const std::vector<double>& values) {
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  double low = *smallest;
  double high = *largest;
  if (low == high) {
    const double margin = low == 0 ? 1 : std::abs(low) / 10;
    low -= margin;
    high += margin;
  }
  return {low, high};
}

bool Usable(double step, double first, double last) {
  return std::isfinite(step) && step > 0 && std::isfinite(first * step) &&
         std::isfinite(last * step) && last - first <= kMostTicks;
}

}  // namespace

PlotModel PlotModelOf(const std::string& file, const RecordFile& record) {
  PlotModel model;
  model.title = FileNameOf(file);
  const RecordSpectrum spectrum = SpectrumOf(record);
  if (record.kind == RecordKind::kMeasurement) {
    model.panels.push_back({"Intensity", {{"spectrum", "#1f5fbf", PointsOf(spectrum.lines)}}});
    return model;
  }
  model.panels.push_back(
      {"Intensity (normalised)", {{"normalised", "#1f5fbf", PointsOf(spectrum.lines)}}});
  model.panels.push_back(
      {"Intensity (unscaled)", {{"unscaled", "#d9480f", PointsOf(spectrum.unscaled_lines)}}});
  return model;
}

double Axis::Fraction(double value) const {
  // Halved first, so that a range spanning nearly all doubles does not overflow.
  const double span = high / 2 - low / 2;
  return span > 0 ? (value / 2 - low / 2) / span : 0.5;
}

Axis AxisCovering(const std::vector<double>& values) {
  Axis axis;
  if (values.empty()) {
    axis.ticks = {0, 0.5, 1};
    return axis;
  }
  const auto [low, high] = RangeOf(values);
  const double step = RoundStep(high / 2 - low / 2);
  const double first = std::floor(low / step);
  // The top tick stands clear of the highest point, so that no peak touches the frame.
  const double last = std::ceil((high + (high / 2 - low / 2) / kHeadroomShare) / step);
  if (Usable(step, first, last)) {
    axis.low = first * step;
    axis.high = last * step;
    for (double k = first; k <= last; ++k) axis.ticks.push_back(k * step);
  } else {
    // Values at the edge of the double range: no round ticks, just the ends.
    axis.low = low;
    axis.high = high;
    axis.ticks = {low, high};
  }
  return axis;
}

Axis AxisFitted(const std::vector<double>& values) {
  Axis axis;
  if (values.empty()) {
    axis.ticks = {0, 0.5, 1};
    return axis;
  }
  std::tie(axis.low, axis.high) = RangeOf(values);
  const double step = RoundStep(axis.high / 2 - axis.low / 2);
  const double first = std::ceil(axis.low / step);
  const double last = std::floor(axis.high / step);
  if (Usable(step, first, last) && first < last) {
    for (double k = first; k <= last; ++k) axis.ticks.push_back(k * step);
  } else {
    axis.ticks = {axis.low, axis.high};
  }
  return axis;
}

std::string TickLabel(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 6);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace quorvane::inspect
