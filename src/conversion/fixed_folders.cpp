#include "conversion/fixed_folders.h"

#include <utility>

#include "platform/files/path_parts.h"

namespace quorvane::conversion {

FixedFolders::FixedFolders(std::string drive_c)
    : zoka_(std::move(drive_c) + platform::PathSeparator() + "ZOKA"),
      zoka_temp_(zoka_ + platform::PathSeparator() + "TEMP"),
      exported_picture_(zoka_ + platform::PathSeparator() + "xxxx.BMP") {}

std::string FixedFolders::ScratchFile(const std::string& file_name) const {
  return zoka_temp_ + platform::PathSeparator() + file_name;
}

std::string FixedFolders::DisplayPath(const std::string& native_path) const {
  const std::string& folder = zoka_;
  if (native_path.size() <= folder.size() || native_path.compare(0, folder.size(), folder) != 0 ||
      native_path[folder.size()] != platform::PathSeparator()) {
    return native_path;
  }
  std::string shown = "C:\\ZOKA" + native_path.substr(folder.size());
  for (std::size_t i = 7; i < shown.size(); ++i) {
    if (shown[i] == '/') shown[i] = '\\';
  }
  return shown;
}

}  // namespace quorvane::conversion
