/*
 * Builds the whole CSV text in memory, walking the spectrum's lines by number and skipping those
 * without a point.
 */
#include "inspect/csv_export.h"

#include "inspect/number_text.h"

namespace quorvane::inspect {

std::string CsvDocument(const RecordSpectrum& spectrum, bool converted) {
  std::string csv = converted ? "position,intensity,unscaled_intensity\n" : "position,intensity\n";
  for (std::size_t k = 0; k < spectrum.lines.size(); ++k) {
    const std::optional<SpectrumPoint>& point = spectrum.lines[k];
    if (!point) continue;
    csv += ShortestText(point->position) + "," + ShortestText(point->intensity);
    if (converted) {
      csv += ",";
      // k counts skipped lines too, so both lists stay paired; without an unscaled point the comma
      // stays and the field is empty.
      if (k < spectrum.unscaled_lines.size() && spectrum.unscaled_lines[k]) {
        csv += ShortestText(spectrum.unscaled_lines[k]->intensity);
      }
    }
    csv += "\n";
  }
  return csv;
}

}  // namespace quorvane::inspect
