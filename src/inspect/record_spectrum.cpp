/*
 * Parses a record's text lines into points, keeping an empty entry for each line that does not
 * parse. Both spectra of a converted record are read with the same line count, so equal indexes
 * mean the same line; PointsOf gives up that match by dropping the empty entries.
 */
#include "inspect/record_spectrum.h"

#include <algorithm>
#include <functional>
#include <string>

namespace quorvane::inspect {
namespace {

SpectrumLines LinesOf(std::int32_t line_count,
                      const std::function<std::string(std::size_t)>& line) {
  // Clamped before the cast, as a negative count would turn into a huge unsigned one: -5 gives no
  // lines.
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int64_t>(line_count, 0, records::MeasurementLayout::kLineCapacity));
  SpectrumLines lines;
  lines.reserve(count);
  for (std::size_t k = 1; k <= count; ++k) lines.push_back(ParseSpectrumLine(line(k)));
  return lines;
}

}  // namespace

RecordSpectrum SpectrumOf(const RecordFile& record) {
  const records::TMeasurementRecord& measurement = *record.measurement;
  RecordSpectrum spectrum;
  spectrum.lines = LinesOf(measurement.LineCount(),
                           [&measurement](std::size_t k) { return measurement.Line(k); });
  if (record.kind == RecordKind::kConverted) {
    const records::TConvertedRecord& converted = *record.converted;
    spectrum.unscaled_lines = LinesOf(
        measurement.LineCount(), [&converted](std::size_t k) { return converted.UnscaledLine(k); });
  }
  return spectrum;
}

std::vector<SpectrumPoint> PointsOf(const SpectrumLines& lines) {
  std::vector<SpectrumPoint> points;
  for (const auto& line : lines) {
    if (line) points.push_back(*line);
  }
  return points;
}

}  // namespace quorvane::inspect
