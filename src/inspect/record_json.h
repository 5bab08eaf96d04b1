#pragma once

#include <string>

#include "inspect/record_file.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::inspect {

// The JSON output keeps the record's own field names as they are (x1, PictureSize,
// SystemName1, ...); every other key is lower case with underscores (file, kind, error,
// language_id_hex, and the members of lines and dates). Numbers that are not finite are null,
// since JSON has no NaN or infinities.

// The one-line JSON object that describes a file that was read. `file` is the path as
// given on the command line; record texts are decoded from the ANSI code page of `encoding`
// to UTF-8.
std::string RecordFileJson(const std::string& file, const RecordFile& record,
                           const platform::TextEncoding& encoding);

// The one-line JSON object for a file that could not be read.
std::string ErrorJson(const std::string& file, const std::string& message);

}  // namespace quorvane::inspect
