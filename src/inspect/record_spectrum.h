#pragma once

#include <optional>
#include <vector>

#include "inspect/record_file.h"
#include "inspect/spectrum_line.h"

namespace quorvane::inspect {

// Line k of a spectrum as entry k - 1: its point, or nothing when the line does not hold two
// numbers.
using SpectrumLines = std::vector<std::optional<SpectrumPoint>>;

// The spectra a record holds, read from its significant lines (1 to LineCount, never more
// than the record has room for).
struct RecordSpectrum {
  // The record's Lines: the spectrum of a measurement, the normalised one of a converted record.
  SpectrumLines lines;
  // UnscaledLines of a converted record, line for line beside `lines`; empty for a measurement.
  SpectrumLines unscaled_lines;
};

RecordSpectrum SpectrumOf(const RecordFile& record);

// The points of the lines that hold one, in their order.
std::vector<SpectrumPoint> PointsOf(const SpectrumLines& lines);

}  // namespace quorvane::inspect
