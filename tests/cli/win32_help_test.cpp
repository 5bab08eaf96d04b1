#include <gtest/gtest.h>

#include <string>

#include "cli/convert_options.h"

namespace quorvane::cli {
namespace {

// On Windows the help speaks of the Windows folder and console keys, not of POSIX ones.
TEST(Win32Help, NamesTheWindowsFolderAndTheKeysThatStopARun) {
  const std::string help = ConvertHelpText();
  for (const char* windows :
       {"(C:\\ZOKA, or %QUORVANE_DRIVE_C%\\ZOKA when\nthat variable is set)", "ZOKA\\TEMP",
        "\nCtrl+C or Ctrl+Break stops the run", "\n  130  interrupted by Ctrl+C or Ctrl+Break\n"}) {
    EXPECT_NE(help.find(windows), std::string::npos) << windows;
  }
  for (const char* posix :
       {"$HOME", "$QUORVANE_DRIVE_C", "ZOKA/TEMP", "SIGINT", "SIGTERM", "143"}) {
    EXPECT_EQ(help.find(posix), std::string::npos) << posix;
  }
  EXPECT_TRUE(help.ends_with("Ctrl+Break\n"));
}

}  // namespace
}  // namespace quorvane::cli
