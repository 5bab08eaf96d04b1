#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command_line/program_frame.h"

namespace quorvane::cli {

struct ConvertOptions {
  // Set for a line that converts nothing: the help, the version or a wrong usage.
  std::optional<command_line::FrameAnswer> answer;
  bool json = false;
  bool skip_existing = false;
  bool quiet = false;
  bool no_lock = false;
  // Names every file of a folder that is not a measurement record in the summary, not only
  // the first few.
  bool verbose = false;
  // Converts a record whose stored picture is not a valid bitmap, keeping the picture as it is.
  bool keep_invalid_pictures = false;
  std::optional<std::string> output_dir;  // native bytes; none: each record beside its source
  std::vector<std::string> paths;         // native bytes, exactly as given
};

// Reads the command line (without the program's name).
ConvertOptions ParseConvertOptions(const std::vector<std::string>& arguments);

// The --help text, laid out as help2man reads it.
const char* ConvertHelpText();

}  // namespace quorvane::cli
