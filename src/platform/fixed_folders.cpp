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

std::string ZokaFolder() {
  return DriveC() + kSeparator + "ZOKA";
}

std::string ZokaTempFolder() {
  return ZokaFolder() + kSeparator + "TEMP";
}

std::string ExportedPicturePath() {
  return ZokaFolder() + kSeparator + "xxxx.BMP";
}

std::string ScratchFilePath(const std::string& file_name) {
  return ZokaTempFolder() + kSeparator + file_name;
}

}  // namespace quorvane::platform

namespace quorvane::platform {
std::string DisplayPath(const std::string& native_path) {
  const std::string folder = ZokaFolder();
  if (native_path.size() <= folder.size() || native_path.compare(0, folder.size(), folder) != 0 ||
      native_path[folder.size()] != kSeparator) {
    return native_path;
  }
  std::string shown = "C:\\ZOKA" + native_path.substr(folder.size());
  for (std::size_t i = 7; i < shown.size(); ++i) {
    if (shown[i] == '/') shown[i] = '\\';
  }
  return shown;
}
}  // namespace quorvane::platform
