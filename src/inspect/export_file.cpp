#include "inspect/export_file.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "inspect/csv_export.h"
#include "inspect/export_error.h"
#include "inspect/jcamp_export.h"
#include "platform/text_encoding.h"

namespace quorvane::inspect {

bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != suffix[i]) return false;
  }
  return true;
}

bool ExportFormatOf(const std::string& path, ExportFormat& format) {
  if (EndsWithIgnoringCase(path, ".csv")) {
    format = ExportFormat::kCsv;
    return true;
  }
  if (EndsWithIgnoringCase(path, ".jdx")) {
    format = ExportFormat::kJcamp;
    return true;
  }
  return false;
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return platform::NativePathToUtf8(slash == std::string::npos ? path : path.substr(slash + 1));
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  // The path's bytes are the file's name; QFile::decodeName keeps them for the save.
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  const auto size = static_cast<qint64>(bytes.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size ||
      !file.commit()) {
    throw ExportError("Cannot write: " + file.errorString().toStdString());
  }
}

void WriteExport(const std::string& path, const std::string& source, const RecordFile& record,
                 const platform::TextEncoding& encoding) {
  ExportFormat format = ExportFormat::kCsv;
  if (!ExportFormatOf(path, format)) throw ExportError("The name must end in .csv or .jdx");
  const RecordSpectrum spectrum = SpectrumOf(record);
  const bool converted = record.kind == RecordKind::kConverted;
  WriteWholeFile(path, format == ExportFormat::kCsv
                           ? CsvDocument(spectrum, converted)
                           : JcampDocument(FileNameOf(source), record, spectrum.lines, encoding));
}

}  // namespace quorvane::inspect
