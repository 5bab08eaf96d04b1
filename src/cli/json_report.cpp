#include "cli/json_report.h"

#include "cli/json_text.h"

namespace quorvane::cli {
namespace {

std::string JsonStringOrNull(const std::optional<std::string>& text) {
  return text ? JsonString(*text) : std::string("null");
}

}  // namespace

void WriteJsonReport(std::ostream& out, const FileReport& report) {
  out << "{\"source\":" << JsonString(report.source)
      << ",\"target\":" << JsonStringOrNull(report.target)
      << ",\"saved\":" << (report.target ? "true" : "false") << ",\"fields\":{";
  bool first = true;
  for (const auto& [field, text] : report.fields) {
    out << (first ? "" : ",") << JsonString(field) << ':' << JsonString(text);
    first = false;
  }
  out << "},\"messages\":[";
  first = true;
  for (const auto& message : report.messages) {
    out << (first ? "" : ",") << JsonString(message);
    first = false;
  }
  out << "],\"error\":" << JsonStringOrNull(report.error) << "}\n";
  out.flush();
}

}  // namespace quorvane::cli
