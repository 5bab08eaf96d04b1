#pragma once

#include <QString>
#include <string>

namespace quorvane::ui {

// The shared title rule (ui/common/application_title.h) for a path as Qt gives it, with Qt's
// knowledge of letters for the lower case.
QString ApplicationTitle(const QString& program_file_path);

// The shared "." rule of the error box.
std::string ErrorBoxText(const std::string& message);

}  // namespace quorvane::ui
