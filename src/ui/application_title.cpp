/*
 * Derives the caption of message boxes from the program's path and completes the punctuation of
 * error texts.
 */
#include "ui/application_title.h"

#include <QFileInfo>

namespace quorvane::ui {

QString ApplicationTitle(const QString& program_file_path) {
  QString name = QFileInfo(program_file_path).fileName();
  // "QUORVANE.EXE" is cut to "QUORVANE" and ends as "Quorvane"; a name that begins with a dot
  // becomes empty.
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

std::string ErrorBoxText(const std::string& message) {
  if (message.empty()) return message;
  // Compared unsigned, so a message ending in a UTF-8 byte of 0x80 or more also gains its full
  // stop.
  const auto last = static_cast<unsigned char>(message.back());
  return last > static_cast<unsigned char>('.') ? message + "." : message;
}

}  // namespace quorvane::ui
