/*
 * Saves files with ReplaceFileAtomically on a POSIX system and looks at what is left on disk
 * afterwards: the bytes, mode and group of the target, and the number of entries in its folder,
 * which gives away a forgotten temporary file. Saves that must fail or die run in a child process,
 * because the user, the signal actions and the resource limits they change belong to a whole
 * process. The child reports through its exit status or the signal that ended it, and the parent
 * then inspects the folder the two share.
 */
#include "platform/files/atomic_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/io_result.h"
#include "support/child_process.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/unprivileged.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempDrive;

// Counts the direct entries of any kind, dangling links and subfolders among them, without looking
// inside subfolders. A test that expects 1 therefore fails on any file left next to the target.
int FilesIn(const std::string& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReplaceFileAtomically, AReadOnlyFolderKeepsTheEarlierFile) {
  IoResult io;
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("out.vxq");
  const std::vector<std::uint8_t> earlier(5, 9);
  ASSERT_TRUE(ReplaceFileAtomically(target, earlier, io));
  // The child changes the folder's mode itself, which only the owner or the superuser may do.
  testing::GiveToUnprivilegedUser(drive.Root());
  // The superuser may write in any folder: the save runs as an ordinary user.
  const int status = testing::RunUnprivileged([&] {
    if (::chmod(drive.Root().c_str(), 0555) != 0) return 10;
    // Takes any code still pending, so that the one fetched after the save is the save's own.
    io.Fetch();
    if (ReplaceFileAtomically(target, std::vector<std::uint8_t>(7, 1), io)) return 11;
    return io.Fetch() == 5 ? 0 : 12;
  });
  ::chmod(drive.Root().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: chmod, 11: saved anyway, 12: not code 5";
  EXPECT_EQ(ReadFileBytes(target), earlier);
  EXPECT_EQ(FilesIn(drive.Root()), 1);
}

// A file size limit makes writes fail as a full disk does. With SIGXFSZ ignored the save
// sees the failure; with its default action the process dies in the middle of the write.
int SaveUnderSizeLimit(const std::string& target, std::size_t size, SaveTemporary kind, bool die) {
  IoResult io;
  ::signal(SIGXFSZ, die ? SIG_DFL : SIG_IGN);
  // The default action of SIGXFSZ dumps core; a limit of zero keeps the dying child from leaving a
  // core file.
  const struct rlimit no_core { 0, 0 };
  ::setrlimit(RLIMIT_CORE, &no_core);
  // The limit is in bytes and holds for each file the process writes. A save of 100,000 bytes can
  // still put down the first 4096, so it fails with a part already written. The hard limit is
  // lowered too, and an ordinary process cannot raise that again: call this only in a child.
  const struct rlimit limit { 4096, 4096 };
  ::setrlimit(RLIMIT_FSIZE, &limit);
  io.Fetch();
  const bool saved = ReplaceFileAtomically(target, std::vector<std::uint8_t>(size, 1), io, kind);
  // Gives 0 only if the save reported failure and left code 101. With die set, this line is
  // reached only if the signal did not end the process.
  return !saved && io.Fetch() == 101 ? 0 : 1;
}

// The parameter is the kind of temporary file, so each TEST_P of this fixture runs once for either
// kind.
class ReplaceFileAtomicallyWith : public ::testing::TestWithParam<SaveTemporary> {};
INSTANTIATE_TEST_SUITE_P(Temporaries, ReplaceFileAtomicallyWith,
                         ::testing::Values(SaveTemporary::kUnnamedWherePossible,
                                           SaveTemporary::kNamed));

TEST_P(ReplaceFileAtomicallyWith, AFullDiskKeepsTheEarlierFileAndLeavesNoTemporary) {
  IoResult io;
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("out.vxq");
  const std::vector<std::uint8_t> earlier(5, 9);
  ASSERT_TRUE(ReplaceFileAtomically(target, earlier, io));
  const int status =
      testing::RunInChild([&] { return SaveUnderSizeLimit(target, 100'000, GetParam(), false); });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFileBytes(target), earlier);
  EXPECT_EQ(FilesIn(drive.Root()), 1);
}

TEST_P(ReplaceFileAtomicallyWith, NeverWritesThroughALinkPlantedAtATemporaryName) {
  IoResult io;
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("s.dat.vxq");
  const std::string victim = drive.File("victim");
  testing::WriteFileBytes(victim, {'k', 'e', 'e', 'p'});
  // A name anyone can foresee (the process id), and a dangling link that a create would follow.
  fs::create_symlink(victim, target + ".saving-" + std::to_string(::getpid()));
  fs::create_symlink(drive.File("planted"), target + ".saving-XXXXXX");
  const std::vector<std::uint8_t> record(3000, 7);
  ASSERT_TRUE(ReplaceFileAtomically(target, record, io, GetParam()));
  EXPECT_EQ(ReadFileBytes(target), record);
  EXPECT_EQ(ReadFileBytes(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
  EXPECT_FALSE(fs::exists(drive.File("planted")));
  // The target, the victim and the two links, which count as entries themselves. A file created
  // through the dangling link would be a fifth.
  EXPECT_EQ(FilesIn(drive.Root()), 4);
}

TEST_P(ReplaceFileAtomicallyWith, AReplacedFileKeepsItsModeAndGroup) {
  IoResult io;
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("private.vxq");
  ASSERT_TRUE(ReplaceFileAtomically(target, std::vector<std::uint8_t>(5, 1), io));
  // A group other than the one new files get: any group for the superuser, else one of the
  // user's other groups if there is one.
  std::optional<gid_t> other_group;
  // The superuser may give a file to any group number, even one with no entry in the group
  // database.
  if (::geteuid() == 0) {
    other_group = 4242;
  } else {
    // Called with size 0, getgroups only returns the number of groups. A failure returns -1, which
    // max turns into an empty list instead of a huge size.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    ::getgroups(static_cast<int>(groups.size()), groups.data());
    for (const gid_t group : groups) {
      if (group != ::getegid()) other_group = group;
    }
  }
  if (other_group) {
    // An owner of -1 leaves the owner as it is, so only the group changes.
    ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), *other_group), 0);
  }
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFileAtomically(target, std::vector<std::uint8_t>(9, 2), io, GetParam()));
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Without another group the file was never handed over and still has the group its first save
  // gave it.
  EXPECT_EQ(info.st_gid, other_group.value_or(::getegid()));
  EXPECT_EQ(ReadFileBytes(target), std::vector<std::uint8_t>(9, 2));
}

TEST(ReplaceFileAtomically, AGroupTheUserMayNotGiveGetsNoAccess) {
  IoResult io;
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to hand files to another user";
  const struct passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
  TempDrive drive(TempDrive::Folders::kNone);
  ::chmod(drive.Root().c_str(), 0711);
  const std::string folder = drive.File("shared");
  fs::create_directory(folder);
  const std::string target = folder + "/out.vxq";
  testing::WriteFileBytes(target, {1});
  ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  // The user owns the file and may replace it, but is not expected to belong to group 0 and so
  // cannot give the new file that group.
  ASSERT_EQ(::chown(target.c_str(), nobody->pw_uid, 0), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const int status = testing::RunUnprivileged(
      [&] { return ReplaceFileAtomically(target, std::vector<std::uint8_t>(4, 3), io) ? 0 : 1; });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // Of 0640 only the owner's 0600 remains: the new file is in the user's own group, and keeping
  // the group's read bit would open it to people the earlier file shut out.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(info.st_gid, nobody->pw_gid);
}

TEST(ReplaceFileAtomically, ATargetThatIsNotARegularFileIsRefusedAndLeftAlone) {
  IoResult io;
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string victim = drive.File("victim");
  testing::WriteFileBytes(victim, {'v'});
  const std::string link = drive.File("link.vxq");
  const std::string pipe = drive.File("pipe.vxq");
  const std::string folder = drive.File("folder.vxq");
  fs::create_symlink(victim, link);
  // Opening a pipe for writing normally blocks until a reader comes, so a save that opened it
  // could hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder);
  for (const std::string& target : {link, pipe, folder}) {
    SCOPED_TRACE(target);
    try {
      ReplaceFileAtomically(target, std::vector<std::uint8_t>(4, 1), io);
      ADD_FAILURE() << "saved";
    } catch (const ENotRegularFile& error) {
      EXPECT_NE(error.Message().find("\"" + target + "\" is not a regular file"), std::string::npos)
          << error.Message();
    }
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(ReadFileBytes(victim), std::vector<std::uint8_t>{'v'});
  // The victim and the three targets; a temporary file would be a fifth entry.
  EXPECT_EQ(FilesIn(drive.Root()), 4);
}

// A process that dies while saving leaves either no file or the whole new one, and nothing
// else: the unnamed temporary file goes with it.
TEST(ReplaceFileAtomically, AProcessKilledWhileSavingLeavesNoTemporaryFile) {
  IoResult io;
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("killed.vxq");
  const std::vector<std::uint8_t> record(3'564'928, 0x5A);
  // The fixed seed repeats the same delays on each run, but where a kill lands in the save still
  // depends on scheduling.
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    fs::remove(target);
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of output buffers that the child copied from
    // the test process.
    if (child == 0) ::_exit(ReplaceFileAtomically(target, record, io) ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Counted only after waitpid, when the child is gone and has released its open files. 0 means
    // it died before the target got its name, 1 that the save got that far.
    const int files = FilesIn(drive.Root());
    ASSERT_LE(files, 1) << "round " << round;
    if (files == 1) {
      ASSERT_EQ(ReadFileBytes(target), record) << "round " << round;
    }
  }
  // Where a file to replace is there, the process dies in the middle of writing.
  const std::vector<std::uint8_t> earlier(5, 9);
  ASSERT_TRUE(ReplaceFileAtomically(target, earlier, io));
  const int status = testing::RunInChild([&] {
    return SaveUnderSizeLimit(target, 100'000, SaveTemporary::kUnnamedWherePossible, true);
  });
  // Shows that the limit really ended the child during the write; a normal exit would mean that
  // the save was never interrupted.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(ReadFileBytes(target), earlier);
  EXPECT_EQ(FilesIn(drive.Root()), 1);
}

}  // namespace
}  // namespace quorvane::platform
