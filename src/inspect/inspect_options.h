#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command_line/program_frame.h"

namespace quorvane::inspect {

struct InspectOptions {
  // Set for a line that inspects nothing: the help, the version or a wrong usage.
  std::optional<command_line::FrameAnswer> answer;
  bool json = true;
  std::vector<std::string> plots;    // each .svg or .png
  std::vector<std::string> exports;  // each .csv or .jdx
  std::vector<std::string> files;
};

// Reads the arguments after the program name. Paths keep their bytes exactly. A build that
// cannot plot (`can_plot` false) refuses --plot as wrong usage, and its help says so at
// --plot.
InspectOptions ParseInspectOptions(const std::vector<std::string>& arguments, bool can_plot);

}  // namespace quorvane::inspect
