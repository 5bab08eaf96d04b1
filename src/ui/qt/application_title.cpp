/*
 * Adapts the shared title and error text rules to Qt by converting between QString and UTF-8
 * strings.
 */
#include "ui/qt/application_title.h"

#include "ui/common/application_title.h"

namespace quorvane::ui {

QString ApplicationTitle(const QString& program_file_path) {
  // The text goes through QString because lower-casing single bytes would miss letters outside
  // ASCII.
  const auto lower_case = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toLower()
        .toStdString();
  };
  return QString::fromStdString(
      common::ApplicationTitle(program_file_path.toStdString(), lower_case));
}

std::string ErrorBoxText(const std::string& message) {
  return common::ErrorBoxText(message);
}

}  // namespace quorvane::ui
