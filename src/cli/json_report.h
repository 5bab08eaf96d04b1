#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::cli {

// What --json tells about one source: its names as the system has them, the other texts in
// UTF-8.
struct FileReport {
  std::string source;
  std::optional<std::string> target;  // the saved file, when one was saved
  std::map<std::string, std::string> fields;
  std::vector<std::string> messages;
  std::optional<std::string> error;
  // A file of a folder that is not a measurement record and was left out; only these lines
  // carry the member "skipped" (true).
  bool not_a_record = false;
  // A record converted with --keep-invalid-pictures whose picture was kept as stored; only
  // these lines carry the member "invalid_picture" (true).
  bool invalid_picture = false;
};

// The report as one line of JSON, ending in a line feed, with the members error, fields,
// messages, saved, source and target (in that order: an object's members are sorted by
// name). The names are JSON texts as command_line::JsonNameString() makes them.
std::string JsonReportLine(const FileReport& report);

}  // namespace quorvane::cli
