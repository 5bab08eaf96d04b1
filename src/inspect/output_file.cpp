#include "inspect/output_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include "inspect/inspect_errors.h"

namespace quorvane::inspect {

void SaveOutputFile(const std::string& path, const std::string& bytes) {
  // The path's bytes are the file's name; QFile::decodeName keeps them for the save.
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  const auto size = static_cast<qint64>(bytes.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size ||
      !file.commit()) {
    throw ExportError("Cannot write: " + file.errorString().toStdString());
  }
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != suffix[i]) return false;
  }
  return true;
}

}  // namespace quorvane::inspect
