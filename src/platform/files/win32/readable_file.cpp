/*
 * Tests readability by really opening the file, so a failure comes with the system's own text for
 * that error.
 */
#include "platform/files/readable_file.h"

#include "platform/files/own_file.h"
#include "platform/os_error.h"

namespace quorvane::platform {

std::optional<std::string> WhyFileIsUnreadable(const std::string& native_path) {
  const OpenedFile opened = OpenChosenFileForReading(native_path);
  if (!opened.file.IsOpen()) return SystemErrorText(opened.error);
  return std::nullopt;
}

}  // namespace quorvane::platform
