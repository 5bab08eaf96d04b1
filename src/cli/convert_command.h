#pragma once

#include <string>
#include <vector>

#include "platform/console/output_descriptor.h"

namespace quorvane::cli {

inline constexpr int kExitAllConverted = 0;
inline constexpr int kExitSomeFailed = 1;

// quorvane-convert [OPTION]... FILE|FOLDER...: converts each source in order, with the
// conversion state carried from file to file as in the window, and saves FILE.vxq for each
// completed one. Stops early, with StoppedExitStatus(), once a stop is requested.
// A report that could not be written in full makes a run that converted every file end with
// kExitSomeFailed.
int RunConvert(const std::vector<std::string>& arguments, platform::OutputDescriptor& out,
               platform::OutputDescriptor& errors);

}  // namespace quorvane::cli
