#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvane::cli {

struct ConvertOptions {
  enum class Action { kConvert, kShowHelp, kShowVersion, kWrongUsage };
  Action action = Action::kConvert;
  bool json = false;
  bool skip_existing = false;
  bool quiet = false;
  bool no_lock = false;
  std::optional<std::string> output_dir;  // native bytes; none: each record beside its source
  std::vector<std::string> paths;         // native bytes, exactly as given
  std::string usage_error;                // for kWrongUsage: the line after "quorvane-convert: "
};

// Reads the command line (without the program's name).
ConvertOptions ParseConvertOptions(const std::vector<std::string>& arguments);

// The --help text, laid out as help2man reads it.
const char* ConvertHelpText();

}  // namespace quorvane::cli
