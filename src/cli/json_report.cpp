#include "cli/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "cli/name_text.h"

namespace quorvane::cli {
namespace {

QJsonValue StringOrNull(const std::optional<std::string>& text) {
  return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

QJsonValue NameOrNull(const std::optional<std::string>& name) {
  return name ? QJsonValue(JsonName(*name)) : QJsonValue(QJsonValue::Null);
}

}  // namespace

std::string JsonReportLine(const FileReport& report) {
  QJsonObject fields;
  for (const auto& [field, text] : report.fields) {
    fields[QString::fromStdString(field)] = QString::fromStdString(text);
  }
  QJsonArray messages;
  for (const std::string& message : report.messages) {
    messages.append(QString::fromStdString(message));
  }
  QJsonObject object{
      {"source", JsonName(report.source)},
      {"target", NameOrNull(report.target)},
      {"saved", report.target.has_value()},
      {"fields", fields},
      {"messages", messages},
      {"error", StringOrNull(report.error)},
  };
  if (report.not_a_record) object["skipped"] = true;
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
}

}  // namespace quorvane::cli
