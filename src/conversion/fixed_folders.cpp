#include "conversion/fixed_folders.h"

#include <utility>

#include "platform/files/path_parts.h"

namespace quorvane::conversion {
namespace {

// The root folder of a drive, where ZOKA lies: "C:" names the drive, "C:\" its root, and a
// folder that stands for drive C (POSIX) is taken as that drive's root in the same way.
std::string RootFolderOf(std::string drive) {
  drive += platform::PathSeparator();
  return drive;
}

}  // namespace

FixedFolders::FixedFolders(std::string drive_c)
    : zoka_(platform::JoinPath(RootFolderOf(std::move(drive_c)), "ZOKA")),
      zoka_temp_(platform::JoinPath(zoka_, "TEMP")),
      exported_picture_(platform::JoinPath(zoka_, "xxxx.BMP")) {}

std::string FixedFolders::ScratchFile(const std::string& file_name) const {
  return platform::JoinPath(zoka_temp_, file_name);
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
