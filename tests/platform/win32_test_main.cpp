#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/win32/wide_path.h"

namespace quorvane::platform {
int HoldZokaFolderLock(const std::wstring& tag, const std::string& folder);
}  // namespace quorvane::platform

// The tests, or, started again by a test with --hold-zoka-lock, the other process it needs.
int main(int argc, char** argv) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (count == 4 && std::wstring(arguments[1]) == L"--hold-zoka-lock") {
    return quorvane::platform::HoldZokaFolderLock(arguments[2],
                                                  quorvane::platform::NarrowPath(arguments[3]));
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
