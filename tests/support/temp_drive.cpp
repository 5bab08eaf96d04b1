/*
 * Lays out the folders first and points QUORVANE_DRIVE_C at them last; the destructor restores the
 * variable before it deletes the tree.
 */
#include "support/temp_drive.h"

#include <cstdlib>
#include <filesystem>

#include "support/support_os.h"

namespace quorvane::testing {

TempDrive::TempDrive(Folders folders) {
  root_ = MakeTemporaryFolder("quorvane-drive-");
  // create_directory makes one level at a time, so ZOKA has to come before ZOKA/TEMP.
  if (folders != Folders::kNone) std::filesystem::create_directory(Zoka());
  if (folders == Folders::kZokaAndTemp) std::filesystem::create_directory(Temp());
  // The flag beside the copy tells a variable that was set to empty text from one that was not
  // set.
  if (const char* previous = std::getenv("QUORVANE_DRIVE_C")) {
    previous_ = previous;
    had_previous_ = true;
  }
  SetEnvironmentValue("QUORVANE_DRIVE_C", root_);
}

TempDrive::~TempDrive() {
  if (had_previous_) {
    SetEnvironmentValue("QUORVANE_DRIVE_C", previous_);
  } else {
    UnsetEnvironmentValue("QUORVANE_DRIVE_C");
  }
  std::error_code ignored;
  // Tests may have taken write permission away; give it back so everything can go.
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Done before the iterator descends, so a locked folder can be entered at the next increment.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

}  // namespace quorvane::testing
