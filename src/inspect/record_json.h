#pragma once

#include <string>

#include "inspect/record_file.h"

namespace quorvane::inspect {

// The one-line JSON object that describes a file that was read. `file` is the path as
// given on the command line; record texts are decoded from the ANSI code page to UTF-8.
std::string RecordFileJson(const std::string& file, const RecordFile& record);

// The one-line JSON object for a file that could not be read.
std::string ErrorJson(const std::string& file, const std::string& message);

}  // namespace quorvane::inspect
