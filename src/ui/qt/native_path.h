#pragma once

#include <QString>
#include <string>

namespace quorvane::ui {

// The program's own spelling of a path that Qt gives (a dialog's choice, a dropped file): the
// system's separators ("C:\data\x.dat" on Windows, where Qt writes "C:/data/x.dat"), as UTF-8,
// which is what the program's file services take on every system. QFile::encodeName would give
// the ANSI code page on Windows and lose every character outside it.
std::string NativePathOf(const QString& path);

}  // namespace quorvane::ui
