#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::cli {

// What --json tells about one source, all texts in UTF-8.
struct FileReport {
  std::string source;
  std::optional<std::string> target;  // the saved file, when one was saved
  std::map<std::string, std::string> fields;
  std::vector<std::string> messages;
  std::optional<std::string> error;
};

// Writes the report as one line of JSON with the members error, fields, messages, saved,
// source and target (in that order: Qt writes an object's members sorted by name).
void WriteJsonReport(std::ostream& out, const FileReport& report);

}  // namespace quorvane::cli
