/*
 * Picks the export format from the ending of the output path, builds the whole document in memory
 * and then has it saved.
 */
#include "inspect/export_file.h"

#include "inspect/csv_export.h"
#include "inspect/inspect_errors.h"
#include "inspect/jcamp_export.h"
#include "inspect/output_file.h"
#include "platform/files/path_parts.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::inspect {

bool ExportFormatOf(const std::string& path, ExportFormat& format) {
  const auto named = FormatOfSuffix<ExportFormat>(
      path, {{".csv", ExportFormat::kCsv}, {".jdx", ExportFormat::kJcamp}});
  // Without a known ending the caller's `format` keeps its old value.
  if (named) format = *named;
  return named.has_value();
}

std::string FileNameOf(const std::string& path) {
  return platform::NativePathToUtf8(platform::SplitPath(path).name);
}

void WriteExport(const std::string& path, const std::string& source, const RecordFile& record,
                 const platform::TextEncoding& encoding) {
  ExportFormat format = ExportFormat::kCsv;
  // Checked before the spectrum is built, so a wrong name costs no work.
  if (!ExportFormatOf(path, format)) throw ExportError("The name must end in .csv or .jdx");
  const RecordSpectrum spectrum = SpectrumOf(record);
  const bool converted = record.kind == RecordKind::kConverted;
  // The document is complete before saving starts, so an error while building it never reaches the
  // file at `path`. JCAMP gets only spectrum.lines.
  SaveOutputFile(path, format == ExportFormat::kCsv
                           ? CsvDocument(spectrum, converted)
                           : JcampDocument(FileNameOf(source), record, spectrum.lines, encoding));
}

}  // namespace quorvane::inspect
