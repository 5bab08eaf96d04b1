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

// Reads the arguments after the program name. Paths keep their bytes exactly. Throws
// UsageError.
InspectOptions ParseInspectOptions(const std::vector<std::string>& arguments);

// The texts that --help and --version print.
std::string UsageText();
std::string VersionText();

}  // namespace quorvane::inspect
