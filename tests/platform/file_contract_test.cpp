// What the save, the ZOKA folder lock and the program's own files promise on every system:
// one suite, built and run on Linux and on Windows (under Wine on the build machines).
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folder_lock.h"
#include "platform/files/known_leftovers.h"
#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "support/own_file_openers.h"
#include "support/temp_drive.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::FailureCode;
using testing::FileOpener;
using testing::TempDrive;

const std::vector<std::uint8_t> kOld(5, 'o');
const std::vector<std::uint8_t> kNew(3000, 'n');

// A UTF-8 path as the system takes it (on Windows, not in the ANSI code page).
fs::path Native(const std::string& path) {
  return fs::path(std::u8string(path.begin(), path.end()));
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(Native(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(Native(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Native(folder))) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace(name.begin(), name.end());
  }
  return names;
}

// A temporary file of a save that is still being written: its writer holds it as a live save
// does (a lock on POSIX systems, an open handle that does not share deletion on Windows).
class LiveWriter {
 public:
  explicit LiveWriter(const std::string& path) {
    WriteFileBytes(path, kOld);
#ifdef _WIN32
    handle_ = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    held_ = handle_ != INVALID_HANDLE_VALUE;
#else
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
#endif
  }
  ~LiveWriter() {
#ifdef _WIN32
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
#else
    if (fd_ >= 0) ::close(fd_);
#endif
  }
  LiveWriter(const LiveWriter&) = delete;
  LiveWriter& operator=(const LiveWriter&) = delete;
  bool Held() const {
    return held_;
  }

 private:
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

struct SaveCase {
  SaveTemporary kind;
  bool earlier_file;
};

std::string CaseName(const ::testing::TestParamInfo<SaveCase>& info) {
  return std::string(info.param.kind == SaveTemporary::kNamed ? "Named" : "Unnamed") +
         (info.param.earlier_file ? "Replacing" : "Creating");
}

class SaveContract : public ::testing::TestWithParam<SaveCase> {};
INSTANTIATE_TEST_SUITE_P(Temporaries, SaveContract,
                         ::testing::Values(SaveCase{SaveTemporary::kUnnamedWherePossible, false},
                                           SaveCase{SaveTemporary::kUnnamedWherePossible, true},
                                           SaveCase{SaveTemporary::kNamed, false},
                                           SaveCase{SaveTemporary::kNamed, true}),
                         CaseName);

TEST_P(SaveContract, TheTargetHoldsTheWholeNewFileAndNothingElseIsLeft) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("s1.dat.vxq");
  if (GetParam().earlier_file) WriteFileBytes(target, kOld);
  IoResult io;
  ASSERT_TRUE(ReplaceFileAtomically(target, kNew, io, GetParam().kind));
  EXPECT_EQ(io.Fetch(), 0);
  EXPECT_EQ(ReadFileBytes(target), kNew);
  EXPECT_EQ(NamesIn(drive.Root()), std::set<std::string>{"s1.dat.vxq"});
}

// A temporary name takes the target's name and an ending: a name that leaves no room for the
// ending must still be saved, and saved again over itself.
TEST_P(SaveContract, ANameAsLongAsTheSystemAllowsIsSavedAndReplaced) {
  const std::string greek = "\xce\xb1";  // two bytes in UTF-8, one unit in UTF-16
  std::string multibyte;
  while (multibyte.size() + greek.size() + 8 <= 254) multibyte += greek;
  const std::string names[] = {
      std::string(237, 'a') + ".dat.vxq",  // 245 bytes: ending just too long
      std::string(247, 'b') + ".dat.vxq",  // 255: the longest
      multibyte + ".dat.vxq",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    TempDrive drive(TempDrive::Folders::kNone);
    const std::string target = drive.File(name);
    if (GetParam().earlier_file) WriteFileBytes(target, kOld);
    IoResult io;
    for (const auto& bytes : {kNew, kOld, kNew}) {
      ASSERT_TRUE(ReplaceFileAtomically(target, bytes, io, GetParam().kind)) << io.Fetch();
      EXPECT_EQ(ReadFileBytes(target), bytes);
    }
    EXPECT_EQ(NamesIn(drive.Root()), std::set<std::string>{name});
  }
}

// Files a crash left beside the target go with its next save; the one a live save is
// writing, anything else than a plain file, and the names of other targets stay. The same
// holds for the saves of a run that lists each folder once.
class SaveContractLeftovers : public ::testing::TestWithParam<bool> {
 protected:
  // The run's knowledge of its folders, when the saves share one.
  KnownLeftovers* Known() { return GetParam() ? &known_ : nullptr; }

 private:
  KnownLeftovers known_;
};
INSTANTIATE_TEST_SUITE_P(AloneAndInARun, SaveContractLeftovers, ::testing::Bool());

TEST_P(SaveContractLeftovers, AbandonedTemporaryFilesGoAndAllElseStays) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string long_name = std::string(245, 'l') + ".vxq";  // 249 bytes
  // Its temporary files keep the end of the name: 255 bytes in all.
  const std::string long_kept = long_name.substr(long_name.size() - 241);
  const struct {
    std::string name;
    bool removed;
  } leftovers[] = {
      {"t.vxq.saving-Abc123", true},        {"t.vxq.saving-zzzzzz", true},
      {long_kept + ".saving-Abc123", true}, {"u.vxq.saving-Other1", false},
      {"t.vxq.saving-TooLong", false},      {"xt.vxq.saving-Abc123", false},
  };
  for (const auto& leftover : leftovers) WriteFileBytes(drive.File(leftover.name), kOld);
  const std::string folder = drive.File("t.vxq.saving-Dir000");
  fs::create_directory(folder);
  const LiveWriter live(drive.File("t.vxq.saving-Live99"));
  ASSERT_TRUE(live.Held());
  IoResult io;
  const SaveTemporary kind = SaveTemporary::kUnnamedWherePossible;
  ASSERT_TRUE(ReplaceFileAtomically(drive.File("t.vxq"), kNew, io, kind, Known()));
  ASSERT_TRUE(ReplaceFileAtomically(drive.File(long_name), kNew, io, kind, Known()));
  for (const auto& leftover : leftovers) {
    EXPECT_EQ(fs::exists(drive.File(leftover.name)), !leftover.removed) << leftover.name;
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::exists(drive.File("t.vxq.saving-Live99")));
}

// A run lists a folder at its first save there: the leftovers of a later target found then go
// with that target's save, one that appears after the listing waits for a later run, and a
// folder of its own is listed at its own first save.
TEST(SaveContractLeftoversInARun, EachFolderIsListedAtItsFirstSave) {
  TempDrive drive(TempDrive::Folders::kNone);
  fs::create_directory(Native(drive.File("other")));
  WriteFileBytes(drive.File("b.vxq.saving-Early1"), kOld);
  WriteFileBytes(drive.File("other/c.vxq.saving-Other1"), kOld);
  KnownLeftovers known;
  IoResult io;
  const SaveTemporary kind = SaveTemporary::kUnnamedWherePossible;
  ASSERT_TRUE(ReplaceFileAtomically(drive.File("a.vxq"), kNew, io, kind, &known));
  WriteFileBytes(drive.File("b.vxq.saving-Later1"), kOld);
  WriteFileBytes(drive.File("other/c.vxq.saving-Other2"), kOld);
  ASSERT_TRUE(ReplaceFileAtomically(drive.File("b.vxq"), kNew, io, kind, &known));
  ASSERT_TRUE(ReplaceFileAtomically(drive.File("other/c.vxq"), kNew, io, kind, &known));
  EXPECT_FALSE(fs::exists(Native(drive.File("b.vxq.saving-Early1"))));
  EXPECT_TRUE(fs::exists(Native(drive.File("b.vxq.saving-Later1"))));
  EXPECT_FALSE(fs::exists(Native(drive.File("other/c.vxq.saving-Other1"))));
  EXPECT_FALSE(fs::exists(Native(drive.File("other/c.vxq.saving-Other2"))));
  EXPECT_EQ(NamesIn(drive.Root()),
            (std::set<std::string>{"a.vxq", "b.vxq", "b.vxq.saving-Later1", "other"}));
}

TEST(SaveContractFailures, AMissingFolderFailsWithPathNotFound) {
  TempDrive drive(TempDrive::Folders::kNone);
  IoResult io;
  EXPECT_FALSE(ReplaceFileAtomically(drive.File("missing/out.vxq"), kNew, io));
  EXPECT_EQ(io.Fetch(), io_code::kPathNotFound);
  EXPECT_EQ(NamesIn(drive.Root()), std::set<std::string>{});
}

TEST(SaveContractFailures, AFolderAtTheTargetsNameIsRefusedAndLeftAlone) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string target = drive.File("s1.dat.vxq");
  fs::create_directory(target);
  WriteFileBytes(target + "/inside", kOld);
  IoResult io;
  EXPECT_THROW(ReplaceFileAtomically(target, kNew, io), ENotRegularFile);
  EXPECT_EQ(ReadFileBytes(target + "/inside"), kOld);
  EXPECT_EQ(NamesIn(drive.Root()), std::set<std::string>{"s1.dat.vxq"});
}

// One process at a time holds a folder: another one, here on another thread, finds it busy,
// waits, and holds it once the first lets go.
std::string AnyLockName(const FolderIdentity& folder) {
  return "Global\\quorvane-test-lock-" + std::to_string(folder.volume) + "-" +
         std::to_string(folder.index);
}

TEST(FolderLockContract, ASecondHolderFindsTheFolderBusyAndHoldsItOnceTheFirstLetsGo) {
  TempDrive drive(TempDrive::Folders::kZokaOnly);
  auto first = std::make_unique<FolderLock>(drive.Zoka(), &AnyLockName);
  ASSERT_EQ(first->Try(), FolderLock::State::kHeld);
  FolderLock::State tried = FolderLock::State::kReleased;
  FolderLock::State waited = FolderLock::State::kReleased;
  std::atomic<bool> let_go{false};
  int tries = 0;
  std::thread second([&] {
    FolderLock lock(drive.Zoka(), &AnyLockName);
    tried = lock.Try();
    waited = lock.Wait([&] {
      if (++tries == 3) let_go = true;
      return tries < 100000;
    });
  });
  // A Windows mutex is let go by the thread that holds it.
  while (!let_go) std::this_thread::yield();
  first.reset();
  second.join();
  EXPECT_EQ(tried, FolderLock::State::kBusy);
  EXPECT_EQ(waited, FolderLock::State::kHeld);
  EXPECT_GE(tries, 3);
}

TEST(FolderLockContract, AWaitGivenUpLeavesTheFolderBusyAndAReleaseLetsItGo) {
  TempDrive drive(TempDrive::Folders::kZokaOnly);
  FolderLock first(drive.Zoka(), &AnyLockName);
  ASSERT_EQ(first.Try(), FolderLock::State::kHeld);
  const auto try_on_another_thread = [&](const FolderLock::KeepWaiting& keep_waiting) {
    FolderLock::State state = FolderLock::State::kReleased;
    std::thread second([&] {
      FolderLock lock(drive.Zoka(), &AnyLockName);
      state = lock.Wait(keep_waiting);
    });
    second.join();
    return state;
  };
  EXPECT_EQ(try_on_another_thread([] { return false; }), FolderLock::State::kBusy);
  first.Release();
  EXPECT_EQ(first.Current(), FolderLock::State::kReleased);
  EXPECT_EQ(try_on_another_thread([] { return false; }), FolderLock::State::kHeld);
}

TEST(FolderLockContract, AMissingFolderOrAFileIsNotLocked) {
  TempDrive drive(TempDrive::Folders::kZokaOnly);
  WriteFileBytes(drive.File("plain"), kOld);
  for (const std::string& path : {drive.File("elsewhere"), drive.File("plain")}) {
    FolderLock lock(path, &AnyLockName);
    EXPECT_EQ(lock.Try(), FolderLock::State::kMissing) << path;
  }
}

// The program's own files (the picture and the scratch files): anything but a plain file of
// their own at their names is refused as access denied and left as it is, by every way the
// program opens them. A second name of someone else's file is neither written nor read
// through: the picture read back from it would be taken for the program's.
TEST(RegularFileContract, AFolderOrASecondNameOfAnotherFileIsRefused) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string victim = drive.File("victim");
  WriteFileBytes(victim, kOld);
  const std::string folder = drive.File("D.txt");
  fs::create_directory(folder);
  const std::string hard_link = drive.File("N.txt");
  fs::create_hard_link(victim, hard_link);

  for (const FileOpener& opener : testing::FileOpeners()) {
    if (opener.rule != FileOpener::Rule::kOwnFile) continue;
    SCOPED_TRACE(opener.name);
    for (const std::string& name : {folder, hard_link}) {
      EXPECT_EQ(FailureCode([&](IoResult& io) { opener.open(name, io); }), io_code::kAccessDenied)
          << name;
    }
    EXPECT_EQ(ReadFileBytes(victim), kOld);
    EXPECT_TRUE(fs::is_directory(folder));
  }
  EXPECT_EQ(OpenOwnFileForReading(drive.File("missing.txt")).error, io_code::kFileNotFound);

  const OpenedFile own = CreateOwnFile(drive.File("Dnorm.txt"));
  EXPECT_EQ(own.error, 0);
  EXPECT_TRUE(own.file.IsOpen());
}

// A link to a file, where the system makes one, is refused by every way of opening but the
// user's own choice, and not written through.
TEST(RegularFileContract, ASymbolicLinkIsNotFollowed) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string victim = drive.File("victim");
  WriteFileBytes(victim, kOld);
  const std::string link = drive.File("N.txt");
  std::error_code error;
  fs::create_symlink(victim, link, error);
  if (error) {
    GTEST_SKIP() << "no symbolic link to a file can be made here (" << error.message()
                 << "): Wine, and Windows without the privilege, make none";
  }
  for (const FileOpener& opener : testing::FileOpeners()) {
    SCOPED_TRACE(opener.name);
    if (opener.rule == FileOpener::Rule::kChosenFile) {
      EXPECT_EQ(FailureCode([&](IoResult& io) { opener.open(link, io); }), 0);
    } else if (opener.rule == FileOpener::Rule::kSave) {
      IoResult io;
      EXPECT_THROW(opener.open(link, io), ENotRegularFile);
    } else {
      EXPECT_EQ(FailureCode([&](IoResult& io) { opener.open(link, io); }), io_code::kAccessDenied);
    }
    EXPECT_EQ(ReadFileBytes(victim), kOld);
  }
}

}  // namespace
}  // namespace quorvane::platform
