// The window program as a user runs it: started with a file on a real (virtual) X display,
// saved with Ctrl+S. Needs xvfb-run and xdotool.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "records/converted_record.h"
#include "support/good_record.h"
#include "support/program_runner.h"
#include "support/required_tool.h"
#include "support/temp_drive.h"

namespace quorvane::ui {
namespace {

using Name = records::TConvertedRecord::Name;

TEST(StartWithFile, TheFileIsConvertedAtStartUpAndCtrlSSavesIt) {
  QUORVANE_REQUIRE_TOOL(testing::ToolInstalled("xvfb-run") && testing::ToolInstalled("xdotool"),
                        "xvfb-run and xdotool");
  testing::TempDrive drive;
  const std::string source = drive.File("start up.dat");
  testing::GoodRecord().WriteTo(source);

  // Without the Windows variables, as on a Linux desktop.
  const testing::ProgramRun run = testing::RunCommandLine(
      "env -u QT_QPA_PLATFORM -u USERNAME -u COMPUTERNAME -u OS xvfb-run -a " +
      testing::ShellQuoted(QUORVANE_SAVE_SCRIPT) + " " +
      testing::ShellQuoted(QUORVANE_WINDOW_PROGRAM) + " " + testing::ShellQuoted(source));
  ASSERT_EQ(run.status, 0);

  const auto bytes = testing::ReadFileBytes(source + ".vxq");
  ASSERT_EQ(bytes.size(), records::TConvertedRecord::kSize);
  auto saved = std::make_unique<records::TConvertedRecord>();
  std::copy(bytes.begin(), bytes.end(), saved->Bytes().begin());
  EXPECT_EQ(saved->NormFactor(), 8.0);
  EXPECT_EQ(saved->UnscaledLine(2), "200 8");
  EXPECT_EQ(saved->StampedName(Name::kSystem, 1), "Linux");
  const passwd* entry = ::getpwuid(::getuid());
  if (entry != nullptr) {
    EXPECT_EQ(saved->StampedName(Name::kUser, 3), std::string(entry->pw_name).substr(0, 30));
  }
  EXPECT_FALSE(saved->StampedName(Name::kComputer, 2).empty());
}

}  // namespace
}  // namespace quorvane::ui
