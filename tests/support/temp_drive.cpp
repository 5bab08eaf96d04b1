#include "support/temp_drive.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quorvane::testing {

TempDrive::TempDrive(Folders folders) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-drive-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  if (folders != Folders::kNone) std::filesystem::create_directory(Zoka());
  if (folders == Folders::kZokaAndTemp) std::filesystem::create_directory(Temp());
  if (const char* previous = std::getenv("QUORVANE_DRIVE_C")) {
    previous_ = previous;
    had_previous_ = true;
  }
  ::setenv("QUORVANE_DRIVE_C", root_.c_str(), 1);
}

TempDrive::~TempDrive() {
  if (had_previous_) {
    ::setenv("QUORVANE_DRIVE_C", previous_.c_str(), 1);
  } else {
    ::unsetenv("QUORVANE_DRIVE_C");
  }
  std::error_code ignored;
  // Tests may have taken write permission away; give it back so everything can go.
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

}  // namespace quorvane::testing
