#pragma once

#include <string>

#include "inspect/record_file.h"
#include "inspect/record_spectrum.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::inspect {

// The record's spectrum (its Lines: the normalised one of a converted record) as a JCAMP-DX
// 5.01 document titled `title`, with the record's parameters, texts and stamps as "##$" user
// fields. Positions and intensities are written as integers times ##XFACTOR and ##YFACTOR,
// powers of ten chosen so that every value keeps the digits its line has. Positions evenly
// spaced within that precision go out as ##XYDATA=(X++(Y..Y)) with ##DELTAX, others as
// ##XYDATA=(XY..XY) pairs (the form common readers take; some know no ##XYPOINTS). Lines are at
// most 80 characters. Record texts are decoded from the ANSI code page of `encoding`. Throws
// ExportError when no line holds a point.
std::string JcampDocument(const std::string& title, const RecordFile& record,
                          const SpectrumLines& lines, const platform::TextEncoding& encoding);

}  // namespace quorvane::inspect
