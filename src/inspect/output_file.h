#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane::inspect {

// Saves `bytes` at `path` through a temporary that replaces the file only once the whole of
// it is written and flushed to disk, so a failed picture or export never leaves a
// half-written file. A link at `path` is followed; a folder, pipe or device there is left as
// it is. Throws ExportError, or the platform's error of a save that was refused or could not
// be made durable.
void SaveOutputFile(const std::string& path, const std::string& bytes);

// Whether the path ends in `suffix`, ignoring the case of ASCII letters.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

// The format whose suffix (lower case) ends the path, in any case; nothing for any other path.
template <typename Format>
std::optional<Format> FormatOfSuffix(
    std::string_view path, std::initializer_list<std::pair<std::string_view, Format>> formats) {
  for (const auto& [suffix, format] : formats) {
    if (EndsWithIgnoringCase(path, suffix)) return format;
  }
  return std::nullopt;
}

}  // namespace quorvane::inspect
