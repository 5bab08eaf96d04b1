/*
 * These tests pin down how folders get made and how paths are told apart by what they really lead
 * to. They compare complete error messages, so both the folder blamed and the reason count as part
 * of the contract. Each test lays out real files, folders and links in a temporary drive, calls
 * the function, then looks at the disk through std::filesystem for an independent answer. The
 * making functions treat links differently: MakeFolderWithParents goes through a link to a folder,
 * while MakeFoldersBelow refuses one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/errors.h"
#include "platform/files/file_identity.h"
#include "platform/files/folder_creation.h"
#include "platform/files/folder_listing.h"
#include "platform/files/path_parts.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/unprivileged.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

// The error text of making `path`, or "" when it was made.
std::string FailureOfMaking(const std::string& path) {
  try {
    // Only EFolderNotMade is turned into text; an exception of another type escapes and fails the
    // test that called this.
    MakeFolderWithParents(path);
  } catch (const EFolderNotMade& failure) {
    return failure.Message();
  }
  return "";
}

// The folder here is the one that could not be made, which may lie above the path asked for: for
// "file/below" it is the path of "file".
std::string NotMade(const std::string& folder, const std::string& reason) {
  return "Cannot create the folder " + folder + " (" + reason +
         "); the converted record was not saved";
}

// The one look at whether a name is a folder, which the walk, the making of folders and the
// check of the ZOKA folders share: links are followed to what they lead to.
TEST(IsFolder, IsTrueForAFolderAndALinkToOneOnly) {
  TempDrive drive(TempDrive::Folders::kNone);
  fs::create_directories(drive.File("there"));
  fs::create_directory_symlink(drive.File("there"), drive.File("link-to-there"));
  testing::WriteFileBytes(drive.File("file"), {'x'});
  fs::create_symlink(drive.File("file"), drive.File("link-to-file"));
  fs::create_symlink(drive.File("gone"), drive.File("dangling"));
  // A trailing slash changes nothing for a folder. "dangling", "none" and "file/below" lead to
  // nothing that exists, and the answer for them must be a plain false rather than an exception.
  const std::pair<const char*, bool> cases[] = {
      {"there", true},         {"link-to-there", true}, {"there/", true}, {"file", false},
      {"link-to-file", false}, {"dangling", false},     {"none", false},  {"file/below", false},
  };
  for (const auto& [name, folder] : cases) {
    EXPECT_EQ(IsFolder(drive.File(name)), folder) << name;
  }
}

TEST(MakeFolderWithParents, MakesWhatIsMissingAndNamesTheFolderThatCannotBeMade) {
  struct Case {
    const char* path;           // below the drive's root
    const char* failed_folder;  // nullptr: the folder is made
    const char* reason;
  };
  // A folder that already exists counts as success, and doubled or trailing slashes make no extra
  // level. Failures name the first part of the path that is not a folder and cannot become one:
  // "there/file/below" blames "there/file". mkdir reports "File exists" for a dangling link too,
  // since the link itself occupies the name.
  const Case cases[] = {
      {"new/deeper/deepest", nullptr, ""},
      {"slashes//end/", nullptr, ""},
      {"there", nullptr, ""},
      {"there/new", nullptr, ""},
      {"link-to-there/new", nullptr, ""},
      {"file", "file", "File exists"},
      {"file/below", "file", "File exists"},
      {"dangling/below", "dangling", "File exists"},
      {"there/file/below", "there/file", "File exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Every case gets a fresh drive because the cases overlap: "there/new" and "link-to-there/new"
    // are the same folder, so on a shared drive the second would pass without making anything.
    TempDrive drive(TempDrive::Folders::kNone);
    fs::create_directories(drive.File("there"));
    fs::create_directory_symlink(drive.File("there"), drive.File("link-to-there"));
    fs::create_symlink(drive.File("gone"), drive.File("dangling"));
    testing::WriteFileBytes(drive.File("file"), {'x'});
    testing::WriteFileBytes(drive.File("there/file"), {'x'});
    const std::string path = drive.File(c.path);
    if (c.failed_folder == nullptr) {
      EXPECT_EQ(FailureOfMaking(path), "");
      EXPECT_TRUE(fs::is_directory(path));
    } else {
      EXPECT_EQ(FailureOfMaking(path), NotMade(drive.File(c.failed_folder), c.reason));
      EXPECT_FALSE(fs::is_directory(path));
    }
  }
}

// The command shown to a user whose ZOKA folders are missing makes them when typed into a
// shell, folders above included, whatever characters the path holds.
TEST(MakeFolderCommand, MakesTheFolderWhenTypedIntoAShell) {
  const TempDrive drive;
  // The last path holds an apostrophe, a space, a variable, a semicolon and backticks. Without
  // correct quoting the shell would split it, expand $HOME or run x, and the folder checked below
  // would not exist under its literal name.
  for (const std::string below : {"plain/ZOKA/TEMP", "lab data/ZOKA/TEMP", "it's $HOME;`x`/ZOKA"}) {
    const std::string path = drive.Root() + "/" + below;
    const std::string command = MakeFolderCommand(path);
    SCOPED_TRACE(command);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(path));
  }
  // A path with no special characters is shown without quotes, and -p is what makes the folders
  // above it.
  EXPECT_EQ(MakeFolderCommand("/home/ana/ZOKA/TEMP"), "mkdir -p /home/ana/ZOKA/TEMP");
}

TEST(MakeFolderWithParents, AFolderTheUserMayNotWriteToGivesTheSystemsReason) {
  TempDrive drive(TempDrive::Folders::kNone);
  ::chmod(drive.Root().c_str(), 0755);
  // The root was opened to 0755 so that another user can reach "closed", and "closed" becomes
  // 0555: it can be listed and entered, but nothing can be made in it.
  fs::create_directories(drive.File("closed"));
  ::chmod(drive.File("closed").c_str(), 0555);
  // The message must name "closed/out", the first missing folder, although "closed/out/sub" is
  // what gets asked for.
  const std::string expected = NotMade(drive.File("closed/out"), "Permission denied");
  // Root is not held back by permission bits, so the attempt has to run without privileges. Its
  // outcome comes back only as a process status, which is why the message is compared inside the
  // lambda and reduced to 0 or 1.
  const int status = testing::RunUnprivileged(
      [&] { return FailureOfMaking(drive.File("closed/out/sub")) == expected ? 0 : 1; });
  // The exit code has a meaning only if the process ended normally, so this must stop the test
  // before WEXITSTATUS is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(drive.File("closed/out")));
}

// The folders below an output folder: made one by one and entered without following a link,
// so that a link in the place of one fails the record instead of sending it elsewhere.
TEST(MakeFoldersBelow, MakesEachFolderAndRefusesToGoThroughALink) {
  const struct {
    const char* relative;       // below the folder "out"
    const char* failed_folder;  // below the drive's root; nullptr: the folders are made
    const char* reason;
  } cases[] = {
      {"new/deeper", nullptr, ""},
      {"there/new", nullptr, ""},
      {"./there//new/", nullptr, ""},
      {"file/below", "out/file", "File exists"},
      {"link/below", "out/link", "it is a symbolic link, which is not followed"},
      {"there/link-up/x", "out/there/link-up", "it is a symbolic link, which is not followed"},
      {"dangling", "out/dangling", "it is a symbolic link, which is not followed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.relative);
    TempDrive drive(TempDrive::Folders::kNone);
    fs::create_directories(drive.File("out/there"));
    fs::create_directories(drive.File("elsewhere"));
    testing::WriteFileBytes(drive.File("out/file"), {'x'});
    // This link and the one below lead to a real folder, so following either would succeed
    // quietly; "link/below" would then turn up as "elsewhere/below".
    fs::create_directory_symlink(drive.File("elsewhere"), drive.File("out/link"));
    fs::create_directory_symlink(drive.File("elsewhere"), drive.File("out/there/link-up"));
    fs::create_symlink(drive.File("gone"), drive.File("out/dangling"));
    std::string failure;
    try {
      MakeFoldersBelow(drive.File("out"), c.relative);
    } catch (const EFolderNotMade& error) {
      failure = error.Message();
    }
    if (c.failed_folder == nullptr) {
      EXPECT_EQ(failure, "");
      EXPECT_TRUE(fs::is_directory(drive.File("out/") + c.relative));
    } else {
      EXPECT_EQ(failure, NotMade(drive.File(c.failed_folder), c.reason));
    }
    // These hold for every case, failed or not: an error message alone would not show that nothing
    // was made at the far end of a link.
    EXPECT_TRUE(fs::is_empty(drive.File("elsewhere")));
    EXPECT_FALSE(fs::exists(drive.File("gone")));
  }
}

TEST(PathALinkLeadsTo, FollowsAChainOfLinksToWhereTheLastOnePoints) {
  TempDrive drive(TempDrive::Folders::kNone);
  fs::create_directories(drive.File("pictures"));
  testing::WriteFileBytes(drive.File("pictures/real.svg"), {'x'});
  // A relative target counts from the folder that holds the link, not from the working directory.
  // "pictures/to-be-made.svg" points to "not-yet.svg" and so must give "pictures/not-yet.svg",
  // even though no such file exists.
  fs::create_symlink("pictures/real.svg", drive.File("relative.svg"));
  fs::create_symlink(drive.File("relative.svg"), drive.File("chain.svg"));
  fs::create_symlink("not-yet.svg", drive.File("pictures/to-be-made.svg"));
  fs::create_symlink(drive.File("loop-b.svg"), drive.File("loop-a.svg"));
  fs::create_symlink(drive.File("loop-a.svg"), drive.File("loop-b.svg"));
  const std::pair<const char*, std::string> cases[] = {
      {"pictures/real.svg", drive.File("pictures/real.svg")},
      {"relative.svg", drive.File("pictures/real.svg")},
      {"chain.svg", drive.File("pictures/real.svg")},
      {"pictures/to-be-made.svg", drive.File("pictures/not-yet.svg")},
      {"missing.svg", drive.File("missing.svg")},
  };
  for (const auto& [name, leads_to] : cases) {
    EXPECT_EQ(PathALinkLeadsTo(drive.File(name)), leads_to) << name;
  }
  // A loop ends where the system would stop following it, on one of its links.
  const std::string looped = PathALinkLeadsTo(drive.File("loop-a.svg"));
  // Either link is accepted because the one reached depends on whether an odd or even number of
  // steps was taken.
  EXPECT_TRUE(looped == drive.File("loop-a.svg") || looped == drive.File("loop-b.svg")) << looped;
}

TEST(LiesWithin, APathLiesWithinAFolderByWhereItTrulyIs) {
  TempDrive drive(TempDrive::Folders::kNone);
  // "output" begins with the letters of "out", so a comparison of path text by prefix would
  // wrongly place its file within "out".
  for (const char* folder : {"out/sub", "output", "elsewhere"}) {
    fs::create_directories(drive.File(folder));
  }
  for (const char* file : {"out/sub/x.dat", "output/x.dat", "elsewhere/y.dat"}) {
    testing::WriteFileBytes(drive.File(file), {'x'});
  }
  // The two file links cross over: the first has its name outside "out" and its file inside, the
  // second the reverse. The file decides, giving true for the first and false for the second.
  fs::create_symlink(drive.File("out/sub/x.dat"), drive.File("elsewhere/into-out.dat"));
  fs::create_symlink(drive.File("elsewhere/y.dat"), drive.File("out/to-elsewhere.dat"));
  fs::create_directory_symlink(drive.File("out"), drive.File("out-link"));
  const auto out = IdentityOf(drive.File("out"));
  // The identity is dereferenced in the loop below, so an empty one has to end the test here.
  ASSERT_TRUE(out.has_value());
  const std::pair<const char*, bool> cases[] = {
      {"out", true},
      {"out/sub", true},
      {"out/sub/x.dat", true},
      {"out/sub/../sub/x.dat", true},
      {"out-link/sub/x.dat", true},
      {"elsewhere/into-out.dat", true},
      {"out/to-elsewhere.dat", false},
      {"out/sub/../../elsewhere/y.dat", false},
      {"output/x.dat", false},
      {"elsewhere", false},
      {"out/missing.dat", false},
  };
  for (const auto& [path, within] : cases) {
    EXPECT_EQ(LiesWithin(drive.File(path), *out), within) << path;
  }
  // A link to a folder has the identity of the folder, which is what lets "out-link/sub/x.dat"
  // count as within "out". A path with nothing there has no identity.
  EXPECT_EQ(IdentityOf(drive.File("out-link")), out);
  EXPECT_EQ(IdentityOf(drive.File("missing")), std::nullopt);
}

}  // namespace
}  // namespace quorvane::platform
