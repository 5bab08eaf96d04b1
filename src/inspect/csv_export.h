#pragma once

#include <string>

#include "inspect/record_spectrum.h"

namespace quorvane::inspect {

// The spectrum as comma-separated values with a header row: "position,intensity", and for a
// converted record also "unscaled_intensity" from the unscaled line of the same number (empty
// when that line holds no point). One row per line that holds a point; numbers with a point
// as decimal separator in their shortest exact form; lines end in LF.
std::string CsvDocument(const RecordSpectrum& spectrum, bool converted);

}  // namespace quorvane::inspect
