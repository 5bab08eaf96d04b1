#include "cli/conversion_notes.h"

#include <cstdint>

#include "picture/picture_errors.h"

namespace quorvane::cli {

std::vector<std::string> ConversionNotes(const conversion::ConversionState& state) {
  std::vector<std::string> notes;
  if (state.PictureKeptInvalid) {
    notes.push_back(EInvalidGraphic().Message() + "; its picture is kept as stored");
  }
  // A record of no lines converts, but holds nothing to plot or to compare.
  if (const std::int32_t count = state.SourceRecord.LineCount(); count <= 0) {
    notes.push_back("the record has no spectrum points (LineCount " + std::to_string(count) + ")");
  }
  return notes;
}

}  // namespace quorvane::cli
