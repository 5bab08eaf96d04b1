#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"
#include "platform/files/atomic_file.h"
#include "platform/files/known_leftovers.h"
#include "platform/io_result.h"

namespace quorvane::conversion {

// The save's confirmation when the record went next to its source.
inline constexpr std::string_view kSavedInTheSameDirectory = "Saved in the same directory";

// Native path the converted record of `source_path` is saved under: the source's full name
// with ".vxq" appended.
std::string ConvertedFilePath(const std::string& source_path);

// The save command: writes the context's ConvertedRecord next to the source and confirms
// through the view. Returns true when a file was written.
bool SaveConvertedFile(ConversionContext& context, ResultView& view);

// The same save to another place: writes the record to `target_path`, whose folder exists,
// and confirms with `confirmation`.
bool SaveConvertedFile(ConversionContext& context, ResultView& view, const std::string& target_path,
                       std::string_view confirmation);

// The save's writing alone: puts `record` at `target_path` as a whole new file or not at all,
// and raises the save's error when it cannot; `io` is cleared first and again by the error.
// A batch runs it on a copy of the record while the next file is converted.
// `known` is what the run's earlier saves learnt of their folders' leftovers, if it keeps any;
// `turn` orders it among saves that run side by side (platform/files/atomic_file.h).
void WriteConvertedRecord(std::span<const std::uint8_t> record, const std::string& target_path,
                          platform::IoResult& io, platform::KnownLeftovers* known = nullptr,
                          platform::PlacingTurn* turn = nullptr);

}  // namespace quorvane::conversion
