// The process-wide snapshot on Windows: taken from the system's own environment block,
// looked up ignoring letter case, built back on the process heap, and Delete reaching the
// system's environment.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "block_helpers.h"
#include "environment/environ.h"

namespace quorvane::environment {
namespace {

using testing::BlockTexts;
using testing::EntryTexts;
using testing::IndexOfName;

bool ProcessHas(const char* name) {
  char value[8];
  return GetEnvironmentVariableA(name, value, sizeof value) != 0 ||
         GetLastError() != ERROR_ENVVAR_NOT_FOUND;
}

// The texts of the system's block, without the hidden ones that begin with "=" (the current
// folder of each drive, "=C:=C:\lab"), which a snapshot skips.
std::vector<std::string> SystemBlockEntries() {
  char* block = GetEnvironmentStringsA();
  std::vector<std::string> entries;
  for (const std::string& text : BlockTexts(block)) {
    if (!text.starts_with("="))
      entries.push_back(text.find('=') == std::string::npos ? text + "=" : text);
  }
  FreeEnvironmentStringsA(block);
  return entries;
}

class Win32ProcessSnapshot : public ::testing::Test {
 protected:
  void SetUp() override {
    EnvironShutdown();
    SetEnvironmentVariableA("QUORVANE_Env_Kept", "a=b");
    SetEnvironmentVariableA("QUORVANE_ENV_DELETE", "1");
  }
  void TearDown() override {
    EnvironShutdown();
    SetEnvironmentVariableA("QUORVANE_Env_Kept", nullptr);
    SetEnvironmentVariableA("QUORVANE_ENV_DELETE", nullptr);
  }
};

TEST_F(Win32ProcessSnapshot, HoldsTheSystemBlockAndBuildsItBack) {
  const std::vector<std::string> expected = SystemBlockEntries();
  EnvironStartup();
  ASSERT_NE(Environment, nullptr);
  EXPECT_EQ(EntryTexts(*Environment), expected);
  int size = 1;
  for (const std::string& text : expected) size += static_cast<int>(text.size()) + 1;
  EXPECT_EQ(Environment->BlockSize(), size);
}

TEST_F(Win32ProcessSnapshot, LooksNamesUpIgnoringCaseAndKeepsTheStartupValues) {
  EnvironStartup();
  SetEnvironmentVariableA("QUORVANE_Env_Kept", "later");
  EXPECT_EQ(Environment->GetValue("quorvane_env_kept"), "a=b");
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_KEPT"), "a=b");
  EXPECT_EQ(Environment->GetValue("Os"), "Windows_NT");
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_NEVER_SET"), "");
  EXPECT_FALSE(Environment->Modified());
}

// The block belongs to the caller, who hands it back to the process heap.
TEST_F(Win32ProcessSnapshot, BuildsTheBlockOnTheProcessHeap) {
  EnvironStartup();
  char* block = Environment->GetBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, block));
  EXPECT_EQ(HeapSize(GetProcessHeap(), 0, block), static_cast<SIZE_T>(Environment->BlockSize()));
  EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, block));
}

TEST_F(Win32ProcessSnapshot, DeleteRemovesTheVariableOnlyThroughTheProcessWideSnapshot) {
  EnvironStartup();
  TEnvironment copy;
  copy.Assign(Environment);
  copy.Delete(IndexOfName(copy, "QUORVANE_ENV_DELETE"));
  EXPECT_TRUE(ProcessHas("QUORVANE_ENV_DELETE"));

  Environment->Delete(IndexOfName(*Environment, "QUORVANE_ENV_DELETE"));
  EXPECT_FALSE(ProcessHas("QUORVANE_ENV_DELETE"));
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_DELETE"), "");
  EXPECT_TRUE(Environment->Modified());
}

}  // namespace
}  // namespace quorvane::environment
