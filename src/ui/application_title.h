#pragma once

#include <QString>
#include <string>

namespace quorvane::ui {

// The title that captions the program's message and error boxes: the program file's name
// without its folder, cut at its first ".", every character after the first in lower case.
QString ApplicationTitle(const QString& program_file_path);

// The text an error box shows for an error's message: a "." is added when the last byte
// sorts after "." (so "File not found" gains one and "Disk full." or "abc-" do not).
std::string ErrorBoxText(const std::string& message);

}  // namespace quorvane::ui
