/*
 * Renders a FileReport as one JSON line by first turning its values into JSON texts, then joining
 * those into an object.
 */
#include "cli/json_report.h"

#include "text/json_text.h"

namespace quorvane::cli {
namespace {

using text::JsonNameString;
using text::JsonString;

std::string StringOrNull(const std::optional<std::string>& value) {
  return value ? JsonString(*value) : std::string(text::kJsonNull);
}

// Names are native bytes that need not be UTF-8, so they take JsonNameString() where the error
// text takes JsonString().
std::string NameOrNull(const std::optional<std::string>& name) {
  return name ? JsonNameString(*name) : std::string(text::kJsonNull);
}

}  // namespace

std::string JsonReportLine(const FileReport& report) {
  text::JsonMembers fields;
  for (const auto& [field, value] : report.fields) fields[field] = JsonString(value);
  std::vector<std::string> messages;
  for (const std::string& message : report.messages) messages.push_back(JsonString(message));
  // The member saved follows from target alone: a report without one gives a null target and saved
  // false.
  text::JsonMembers object{
      {"source", JsonNameString(report.source)},
      {"target", NameOrNull(report.target)},
      {"saved", text::JsonBool(report.target.has_value())},
      {"fields", text::JsonObject(fields)},
      {"messages", text::JsonArray(messages)},
      {"error", StringOrNull(report.error)},
  };
  // Members are sorted by name, so skipped lands between saved and source, not at the end.
  if (report.not_a_record) object["skipped"] = text::JsonBool(true);
  if (report.invalid_picture) object["invalid_picture"] = text::JsonBool(true);
  return text::JsonObject(object) + '\n';
}

}  // namespace quorvane::cli
