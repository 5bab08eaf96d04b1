#include "cli/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace quorvane::cli {
namespace {

QJsonValue StringOrNull(const std::optional<std::string>& text) {
  return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

}  // namespace

void WriteJsonReport(std::ostream& out, const FileReport& report) {
  QJsonObject fields;
  for (const auto& [field, text] : report.fields) {
    fields[QString::fromStdString(field)] = QString::fromStdString(text);
  }
  QJsonArray messages;
  for (const std::string& message : report.messages) {
    messages.append(QString::fromStdString(message));
  }
  const QJsonObject object{
      {"source", QString::fromStdString(report.source)},
      {"target", StringOrNull(report.target)},
      {"saved", report.target.has_value()},
      {"fields", fields},
      {"messages", messages},
      {"error", StringOrNull(report.error)},
  };
  out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << '\n';
  out.flush();
}

}  // namespace quorvane::cli
