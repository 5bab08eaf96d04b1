#include "platform/fixed_folders.h"

#include <cstdlib>

namespace quorvane::platform {

namespace {
std::string DriveC() {
#ifdef _WIN32
  return "C:";
#else
  if (const char* drive = std::getenv("QUORVANE_DRIVE_C"); drive != nullptr && *drive != '\0') {
    return drive;
  }
  const char* home = std::getenv("HOME");
  return home != nullptr ? home : "";
#endif
}

constexpr char kSeparator =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif
}  // namespace

std::string ZokaFolder() { return DriveC() + kSeparator + "ZOKA"; }

std::string ZokaTempFolder() { return ZokaFolder() + kSeparator + "TEMP"; }

std::string ExportedPicturePath() { return ZokaFolder() + kSeparator + "xxxx.BMP"; }

std::string ScratchFilePath(const std::string& file_name) {
  return ZokaTempFolder() + kSeparator + file_name;
}

}  // namespace quorvane::platform
