// The folder lock between two processes on Windows: this test program, started again with
// --hold-zoka-lock, is the other holder.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/folder_listing.h"
#include "platform/files/folder_lock.h"
#include "platform/win32/wide_path.h"
#include "win32_test_support.h"

namespace quorvane::platform {
namespace {

using win32_testing::ScratchFolder;

constexpr DWORD kPatience = 20'000;

std::string TestLockName(const FolderIdentity& folder) {
  return "Global\\quorvane-test-lock-" + std::to_string(folder.volume) + "-" +
         std::to_string(folder.index);
}

// Another process that takes the lock on `folder`, says so, and keeps it until told to let go
// or until it is killed.
class OtherConversion {
 public:
  explicit OtherConversion(const std::string& folder) {
    const std::wstring tag =
        std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++count_);
    held_ = ::CreateEventW(nullptr, TRUE, FALSE, (L"quorvane-test-held-" + tag).c_str());
    release_ = ::CreateEventW(nullptr, TRUE, FALSE, (L"quorvane-test-release-" + tag).c_str());
    process_ = win32_testing::StartThisProgram("--hold-zoka-lock " + NarrowPath(tag) + " \"" +
                                               folder + "\"");
  }
  ~OtherConversion() {
    LetGo();
    ::WaitForSingleObject(process_, kPatience);
    for (HANDLE handle : {held_, release_, process_}) ::CloseHandle(handle);
  }
  OtherConversion(const OtherConversion&) = delete;
  OtherConversion& operator=(const OtherConversion&) = delete;

  bool Holds() const { return ::WaitForSingleObject(held_, kPatience) == WAIT_OBJECT_0; }
  void LetGo() const { ::SetEvent(release_); }
  void Kill() const {
    ::TerminateProcess(process_, 9);
    ::WaitForSingleObject(process_, kPatience);
  }
  DWORD ExitCode() const {
    ::WaitForSingleObject(process_, kPatience);
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    return code;
  }

 private:
  static inline int count_ = 0;
  HANDLE held_;
  HANDLE release_;
  HANDLE process_;
};

TEST(Win32FolderLock, TheSecondHolderFindsTheFolderBusyAndHoldsItOnceTheFirstLetsGo) {
  const ScratchFolder drive;
  const OtherConversion other(drive.Path());
  ASSERT_TRUE(other.Holds());
  int tries = 0;
  FolderLock lock(drive.Path(), &TestLockName);
  EXPECT_EQ(lock.Try(), FolderLock::State::kBusy);
  EXPECT_EQ(lock.Wait([&] {
    if (++tries == 3) other.LetGo();
    return tries < 1000;
  }),
            FolderLock::State::kHeld);
  EXPECT_GE(tries, 3);
  EXPECT_EQ(other.ExitCode(), 0u);
  // The lock is no file.
  EXPECT_TRUE(ListFolder(drive.Path()).entries.empty());
}

// Whether a lock on `other_path` waits for the other conversion, which holds `held`.
void ExpectSameLock(const std::string& held, const std::vector<std::string>& other_paths) {
  const OtherConversion other(held);
  ASSERT_TRUE(other.Holds());
  for (const std::string& path : other_paths) {
    SCOPED_TRACE(path);
    FolderLock lock(path, &TestLockName);
    EXPECT_EQ(lock.Try(), FolderLock::State::kBusy);
    EXPECT_EQ(lock.Wait([] { return false; }), FolderLock::State::kBusy);
  }
}

TEST(Win32FolderLock, EveryPathToTheFolderMeetsTheSameLock) {
  const ScratchFolder drive;
  const std::string zoka = drive.File("ZOKA");
  ASSERT_TRUE(::CreateDirectoryW(WidePath(zoka).c_str(), nullptr));
  ExpectSameLock(zoka, {drive.File("zoka"), drive.File("ZOKA\\..\\ZOKA\\"), "\\\\?\\" + zoka});
  // The folder of links that the host made before the tests (see win32_links.cmake).
  if (const char* links = std::getenv("QUORVANE_TEST_LINKS")) {
    ExpectSameLock(std::string(links) + "\\ZOKA", {std::string(links) + "\\linked"});
  }
}

TEST(Win32FolderLock, ALockEndsWithTheProcessThatHeldIt) {
  const ScratchFolder drive;
  const OtherConversion other(drive.Path());
  ASSERT_TRUE(other.Holds());
  other.Kill();
  FolderLock lock(drive.Path(), &TestLockName);
  EXPECT_EQ(lock.Try(), FolderLock::State::kHeld);
}

TEST(Win32FolderLock, AMissingFolderIsNotLocked) {
  const ScratchFolder drive;
  FolderLock lock(drive.File("ZOKA"), &TestLockName);
  EXPECT_EQ(lock.Try(), FolderLock::State::kMissing);
}

}  // namespace

// The other holder of the tests above: takes the lock, says so through the "held" event
// and keeps the lock until the "release" event.
int HoldZokaFolderLock(const std::wstring& tag, const std::string& folder) {
  const HANDLE held =
      ::OpenEventW(EVENT_MODIFY_STATE, FALSE, (L"quorvane-test-held-" + tag).c_str());
  const HANDLE release =
      ::OpenEventW(SYNCHRONIZE, FALSE, (L"quorvane-test-release-" + tag).c_str());
  if (held == nullptr || release == nullptr) return 2;
  FolderLock lock(folder, &TestLockName);
  if (lock.Try() != FolderLock::State::kHeld) return 3;
  ::SetEvent(held);
  return ::WaitForSingleObject(release, kPatience) == WAIT_OBJECT_0 ? 0 : 4;
}

}  // namespace quorvane::platform
