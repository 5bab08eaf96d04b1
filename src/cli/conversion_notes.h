#pragma once

#include <string>
#include <vector>

#include "conversion/conversion_state.h"

namespace quorvane::cli {

// What a file's lines tell beyond the conversion's own messages about a conversion that ran
// to its end: a picture kept as stored because it is not a valid bitmap, a record without a
// spectrum. Each is a line after the file's name, shown also with --quiet.
std::vector<std::string> ConversionNotes(const conversion::ConversionState& state);

}  // namespace quorvane::cli
