#pragma once

#include <string>

#include "inspect/record_file.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::inspect {

enum class ExportFormat { kCsv, kJcamp };

// The format named by the path's extension (".csv" or ".jdx", in any case); false for any
// other path.
bool ExportFormatOf(const std::string& path, ExportFormat& format);

// Writes the spectrum of the record read from `source` to `path`, replacing the file only
// when the whole export was written; record texts are decoded with `encoding`. Throws
// ExportError.
void WriteExport(const std::string& path, const std::string& source, const RecordFile& record,
                 const platform::TextEncoding& encoding);

// The last component of a path, as UTF-8 for a title.
std::string FileNameOf(const std::string& path);

}  // namespace quorvane::inspect
