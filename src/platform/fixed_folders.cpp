/*
 * Builds native paths under one ZOKA folder from a given drive root, and turns such paths back
 * into their C:\ZOKA form for messages.
 */
#include "platform/fixed_folders.h"

#include <utility>

namespace quorvane::platform {

namespace {
constexpr char kSeparator =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif
}  // namespace

FixedFolders::FixedFolders(std::string drive_c)
    : zoka_(std::move(drive_c) + kSeparator + "ZOKA"),
      zoka_temp_(zoka_ + kSeparator + "TEMP"),
      exported_picture_(zoka_ + kSeparator + "xxxx.BMP") {}

std::string FixedFolders::ScratchFile(const std::string& file_name) const {
  return zoka_temp_ + kSeparator + file_name;
}

std::string FixedFolders::DisplayPath(const std::string& native_path) const {
  const std::string& folder = zoka_;
  // A separator must follow the folder's name: with /home/u/ZOKA, both /home/u/ZOKA2/a and the
  // bare folder come back unchanged.
  if (native_path.size() <= folder.size() || native_path.compare(0, folder.size(), folder) != 0 ||
      native_path[folder.size()] != kSeparator) {
    return native_path;
  }
  std::string shown = "C:\\ZOKA" + native_path.substr(folder.size());
  // Index 7 is the first character after "C:\ZOKA".
  for (std::size_t i = 7; i < shown.size(); ++i) {
    if (shown[i] == '/') shown[i] = '\\';
  }
  return shown;
}

}  // namespace quorvane::platform
