/*
 * Saves small texts through SaveOutputFile in a temporary folder and looks at what is on disk
 * afterwards. A save must put the whole new text in place, keep the old file's permissions and go
 * through symbolic links to their target. A failed save must throw and leave the folder as it was.
 */
#include "inspect/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "inspect/inspect_errors.h"
#include "platform/exception.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::inspect {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

std::string Text(const std::string& path) {
  const auto bytes = testing::ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

TEST(OutputFile, ReplacesAFileWholeAndKeepsItsPermissions) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string path = drive.File("out.csv");
  testing::WriteFileBytes(path, {'o', 'l', 'd'});
  // Mode 0640 differs from the usual 0644 of a new file, so permissions that were not carried over
  // would show.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveOutputFile(path, "position,intensity\n");
  EXPECT_EQ(Text(path), "position,intensity\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A single entry means that no helper file was left beside the output.
  EXPECT_EQ(std::distance(fs::directory_iterator(drive.Root()), fs::directory_iterator()), 1);
}

// As an editor saves: the file the link leads to gets the new bytes, and the link stays.
TEST(OutputFile, ANameThatIsALinkReplacesTheFileItLeadsTo) {
  TempDrive drive(TempDrive::Folders::kNone);
  fs::create_directory(drive.File("shared"));
  const std::string target = drive.File("shared/spectrum.csv");
  testing::WriteFileBytes(target, {'o', 'l', 'd'});
  const std::string link = drive.File("spectrum.csv");
  // A relative link counts from the folder that holds it, not from the working directory.
  fs::create_symlink("shared/spectrum.csv", link);
  SaveOutputFile(link, "new\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Text(target), "new\n");

  // The target does not exist yet, but its folder does, so the save creates it through the link.
  const std::string to_new_file = drive.File("fresh.csv");
  fs::create_symlink("shared/fresh.csv", to_new_file);
  SaveOutputFile(to_new_file, "fresh\n");
  EXPECT_TRUE(fs::is_symlink(to_new_file));
  EXPECT_EQ(Text(drive.File("shared/fresh.csv")), "fresh\n");
}

TEST(OutputFile, AFailedSaveSaysWhyAndLeavesWhatWasThere) {
  TempDrive drive(TempDrive::Folders::kNone);
  try {
    SaveOutputFile(drive.File("missing/out.csv"), "x\n");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const ExportError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot write: The system cannot find the path specified");
  }
  // The save must not create the folder on its way.
  EXPECT_FALSE(fs::exists(drive.File("missing")));

  // A folder of that name is not replaced, nor is a link that leads nowhere followed.
  fs::create_directory(drive.File("folder.csv"));
  EXPECT_THROW(SaveOutputFile(drive.File("folder.csv"), "x\n"), Exception);
  EXPECT_TRUE(fs::is_directory(drive.File("folder.csv")));
  // Unlike fresh.csv above, the target's folder is absent too, so the file cannot be created.
  fs::create_symlink("nowhere/out.csv", drive.File("dangling.csv"));
  EXPECT_THROW(SaveOutputFile(drive.File("dangling.csv"), "x\n"), ExportError);
  EXPECT_TRUE(fs::is_symlink(drive.File("dangling.csv")));
  EXPECT_FALSE(fs::exists(drive.File("nowhere")));
}

}  // namespace
}  // namespace quorvane::inspect
