#include "cli/json_report.h"

#include "command_line/json_text.h"

namespace quorvane::cli {
namespace {

using command_line::JsonNameString;
using command_line::JsonString;

std::string StringOrNull(const std::optional<std::string>& text) {
  return text ? JsonString(*text) : std::string(command_line::kJsonNull);
}

std::string NameOrNull(const std::optional<std::string>& name) {
  return name ? JsonNameString(*name) : std::string(command_line::kJsonNull);
}

}  // namespace

std::string JsonReportLine(const FileReport& report) {
  command_line::JsonMembers fields;
  for (const auto& [field, text] : report.fields) fields[field] = JsonString(text);
  std::vector<std::string> messages;
  for (const std::string& message : report.messages) messages.push_back(JsonString(message));
  command_line::JsonMembers object{
      {"source", JsonNameString(report.source)},
      {"target", NameOrNull(report.target)},
      {"saved", command_line::JsonBool(report.target.has_value())},
      {"fields", command_line::JsonObject(fields)},
      {"messages", command_line::JsonArray(messages)},
      {"error", StringOrNull(report.error)},
  };
  if (report.not_a_record) object["skipped"] = command_line::JsonBool(true);
  if (report.invalid_picture) object["invalid_picture"] = command_line::JsonBool(true);
  return command_line::JsonObject(object) + '\n';
}

}  // namespace quorvane::cli
