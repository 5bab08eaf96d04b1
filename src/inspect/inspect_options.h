#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvane::inspect {

struct InspectOptions {
  bool help = false;
  bool version = false;
  bool json = true;
  std::optional<std::string> plot;   // .svg or .png
  std::vector<std::string> exports;  // each .csv or .jdx
  std::vector<std::string> files;
};

// Reads the arguments after the program name. Paths keep their bytes exactly. A build that
// cannot plot (`can_plot` false) refuses --plot as wrong usage. Throws UsageError.
InspectOptions ParseInspectOptions(const std::vector<std::string>& arguments, bool can_plot);

// The texts that --help and --version print; a build that cannot plot says so at --plot.
std::string UsageText(bool can_plot);
std::string VersionText();

}  // namespace quorvane::inspect
