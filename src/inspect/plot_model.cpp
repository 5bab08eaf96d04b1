#include "inspect/plot_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include "platform/text_encoding.h"

namespace quorvane::inspect {
namespace {

constexpr int kWantedTickCount = 5;
constexpr int kMostTicks = 20;

std::vector<SpectrumPoint> PointsOf(std::int32_t line_count,
                                    const std::function<std::string(std::size_t)>& line) {
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int64_t>(line_count, 0, records::MeasurementLayout::kLineCapacity));
  std::vector<SpectrumPoint> points;
  for (std::size_t k = 1; k <= count; ++k) {
    if (const auto point = ParseSpectrumLine(line(k))) points.push_back(*point);
  }
  return points;
}

// A step of 1, 2 or 5 times a power of ten that splits a span of twice `half_span` into about
// the wanted count. The half is passed so that no span overflows.
double RoundStep(double half_span) {
  const double raw = half_span / kWantedTickCount * 2;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normalised = raw / magnitude;
  const double factor = normalised < 1.5 ? 1 : normalised < 3 ? 2 : normalised < 7 ? 5 : 10;
  return factor * magnitude;
}

}  // namespace

PlotModel PlotModelOf(const std::string& file, const RecordFile& record) {
  PlotModel model;
  model.title = platform::NativePathToUtf8(file);
  const records::TMeasurementRecord& measurement = *record.measurement;
  const auto line = [&measurement](std::size_t k) { return measurement.Line(k); };
  if (record.kind == RecordKind::kMeasurement) {
    model.series.push_back({"spectrum", "#1f5fbf", PointsOf(measurement.LineCount(), line)});
    return model;
  }
  const records::TConvertedRecord& converted = *record.converted;
  model.series.push_back({"normalised", "#1f5fbf", PointsOf(measurement.LineCount(), line)});
  model.series.push_back(
      {"unscaled", "#d9480f", PointsOf(measurement.LineCount(), [&converted](std::size_t k) {
         return converted.UnscaledLine(k);
       })});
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
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  double low = *smallest;
  double high = *largest;
  if (low == high) {
    const double margin = low == 0 ? 1 : std::abs(low) / 10;
    low -= margin;
    high += margin;
  }
  const double step = RoundStep(high / 2 - low / 2);
  const double first = std::floor(low / step);
  const double last = std::ceil(high / step);
  if (std::isfinite(step) && step > 0 && std::isfinite(first * step) &&
      std::isfinite(last * step) && last - first <= kMostTicks) {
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

std::string TickLabel(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 6);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace quorvane::inspect
