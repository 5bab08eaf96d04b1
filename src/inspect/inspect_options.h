#pragma once

#include <optional>
#include <stdexcept>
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

// Wrong usage, with the line that tells the user why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Paths keep their bytes exactly. Throws
// UsageError.
InspectOptions ParseInspectOptions(const std::vector<std::string>& arguments);

// The texts that --help and --version print.
std::string UsageText();
std::string VersionText();

}  // namespace quorvane::inspect
