/*
 * Converts the separators while the path is a QString, then encodes it.
 */
#include "ui/qt/native_path.h"

#include <QDir>

namespace quorvane::ui {

std::string NativePathOf(const QString& path) {
  return QDir::toNativeSeparators(path).toUtf8().toStdString();
}

}  // namespace quorvane::ui
