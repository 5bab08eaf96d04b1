#include "conversion/zoka_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/temp_drive.h"

namespace quorvane::conversion {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

// What stands at ZOKA or ZOKA/TEMP decides whether both are made, and the reason given when
// they cannot be: the system's reason for the folder's own name, not one of a later look.
TEST(CreateZokaFolders, MakesWhatIsMissingOrNamesWhatStandsInTheWay) {
  using Start = TempDrive::Folders;
  struct Case {
    const char* name;
    Start start;
    std::function<void(const TempDrive&)> plant;
    bool zoka_failed;  // ZOKA itself (else ZOKA/TEMP) fails; ignored when `reason` is empty
    const char* reason;
  };
  const Case cases[] = {
      {"nothing there", Start::kNone, [](const TempDrive&) {}, false, ""},
      {"ZOKA only", Start::kZokaOnly, [](const TempDrive&) {}, false, ""},
      {"a file at ZOKA", Start::kNone,
       [](const TempDrive& drive) { std::ofstream(drive.Zoka()) << "x"; }, true, "File exists"},
      {"a file at TEMP", Start::kZokaOnly,
       [](const TempDrive& drive) { std::ofstream(drive.Temp()) << "x"; }, false, "File exists"},
      {"a link to nowhere at ZOKA", Start::kNone,
       [](const TempDrive& drive) { fs::create_symlink(drive.Root() + "/gone", drive.Zoka()); },
       true, "File exists"},
      {"a link to a folder at ZOKA", Start::kNone,
       [](const TempDrive& drive) {
         fs::create_directory(drive.Root() + "/elsewhere");
         fs::create_directory_symlink(drive.Root() + "/elsewhere", drive.Zoka());
       },
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDrive drive(c.start);
    c.plant(drive);
    const std::optional<ZokaFolderFailure> failure = CreateZokaFolders(FixedFolders(drive.Root()));
    if (*c.reason == '\0') {
      EXPECT_FALSE(failure);
      EXPECT_TRUE(fs::is_directory(drive.Temp()));
    } else {
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->path, c.zoka_failed ? drive.Zoka() : drive.Temp());
      EXPECT_EQ(failure->reason, c.reason);
    }
  }
}

}  // namespace
}  // namespace quorvane::conversion
