// A batch ended by TerminateProcess at any moment, its saves being made durable beside the
// next file's conversion, leaves every converted file as it was or whole and new, and the next
// run converts them all and leaves no temporary file.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/good_record.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

constexpr int kFiles = 6;
constexpr std::uintmax_t kConvertedSize = 3'564'928;
const std::vector<std::uint8_t> kOld(7, 'o');

// quorvane-convert on `folder`, its output thrown away; ended after `milliseconds` unless it
// is done by then. True when it ran to the end with status 0.
bool RunConvert(const std::string& folder, DWORD milliseconds) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherited, OPEN_EXISTING, 0, nullptr);
  const std::string program = QUORVANE_CONVERT_PROGRAM;
  std::wstring command = L"\"" + std::wstring(program.begin(), program.end()) + L"\" \"" +
                         std::wstring(folder.begin(), folder.end()) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = nul;
  startup.hStdError = nul;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(nul);
  EXPECT_TRUE(started) << GetLastError();
  if (!started) return false;
  if (WaitForSingleObject(process.hProcess, milliseconds) == WAIT_TIMEOUT) {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  DWORD status = 99;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status == 0;
}

TEST(Win32BatchKill, AKillAtAnyMomentLeavesEveryTargetOldOrNew) {
  TempDrive drive;
  const std::string in = drive.File("in");
  fs::create_directories(in);
  const testing::MeasurementRecordBuilder record = testing::GoodRecord();
  // From the first moment on, later and later, until a run is no longer ended early.
  bool completed = false;
  for (DWORD milliseconds = 4; !completed && milliseconds < 60'000;
       milliseconds += milliseconds / 4 + 1) {
    SCOPED_TRACE(milliseconds);
    for (int i = 0; i < kFiles; ++i) {
      const std::string source = in + "/" + std::to_string(i) + ".dat";
      record.WriteTo(source);
      testing::WriteFileBytes(source + ".vxq", kOld);
    }
    completed = RunConvert(in, milliseconds);
    for (int i = 0; i < kFiles; ++i) {
      const std::string target = in + "/" + std::to_string(i) + ".dat.vxq";
      const auto bytes = testing::ReadFileBytes(target);
      EXPECT_TRUE(bytes == kOld || bytes.size() == kConvertedSize) << i;
      if (completed) {
        EXPECT_EQ(bytes.size(), kConvertedSize) << i;
      }
    }
    // Whatever a killed run left, the next run removes.
    ASSERT_TRUE(RunConvert(in, INFINITE));
    for (const auto& entry : fs::directory_iterator(in)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
    }
  }
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace quorvane::cli
