#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "block_helpers.h"
#include "environment/environ.h"

namespace quorvane::environment {
namespace {

using testing::IndexOfName;
using testing::MakeBlock;

std::optional<std::string> ProcessVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Sets (or with no value, removes) a process variable and restores it afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value)
      : name_(name), saved_(ProcessVariable(name)) {
    Set(value);
  }
  ~ScopedVariable() { Set(saved_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> saved_;
};

// Every case starts and ends without a process-wide snapshot.
class ProcessSnapshot : public ::testing::Test {
 protected:
  void SetUp() override { EnvironShutdown(); }
  void TearDown() override { EnvironShutdown(); }
};

TEST_F(ProcessSnapshot, DoesNotSeeLaterChangesToTheProcessEnvironment) {
  ScopedVariable kept("QUORVANE_ENV_KEPT", "before=1");
  ScopedVariable late("QUORVANE_ENV_LATE", std::nullopt);
  ScopedVariable gone("QUORVANE_ENV_GONE", "here");

  ASSERT_EQ(Environment, nullptr);
  EnvironStartup();
  ASSERT_NE(Environment, nullptr);
  ::setenv("QUORVANE_ENV_KEPT", "after", 1);
  ::setenv("QUORVANE_ENV_LATE", "new", 1);
  ::unsetenv("QUORVANE_ENV_GONE");

  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_KEPT"), "before=1");
  EXPECT_EQ(Environment->GetValue("quorvane_env_late"), "");
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_GONE"), "here");
  EXPECT_FALSE(Environment->Modified());

  // A second start-up keeps the first snapshot.
  TEnvironment* const first = Environment;
  EnvironStartup();
  EXPECT_EQ(Environment, first);
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_KEPT"), "before=1");
}

TEST_F(ProcessSnapshot, ShutdownReleasesItAndAnotherStartupTakesANewOne) {
  ScopedVariable variable("QUORVANE_ENV_AGAIN", "first");
  EnvironStartup();
  EnvironShutdown();
  EXPECT_EQ(Environment, nullptr);
  EnvironShutdown();
  EXPECT_EQ(Environment, nullptr);

  ::setenv("QUORVANE_ENV_AGAIN", "second", 1);
  EnvironStartup();
  ASSERT_NE(Environment, nullptr);
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_AGAIN"), "second");
  EXPECT_EQ(Environment->BlockSize(), testing::MeasuredBlockSize(*Environment));
}

TEST_F(ProcessSnapshot, DeleteOnTheProcessWideInstanceRemovesTheVariable) {
  ScopedVariable variable("QUORVANE_ENV_DELETE", "1");
  EnvironStartup();
  const int index = IndexOfName(*Environment, "QUORVANE_ENV_DELETE");
  ASSERT_GE(index, 0);

  Environment->Delete(index);

  EXPECT_EQ(ProcessVariable("QUORVANE_ENV_DELETE"), std::nullopt);
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_DELETE"), "");
  EXPECT_TRUE(Environment->Modified());
}

TEST_F(ProcessSnapshot, DeleteOnAnyOtherSnapshotLeavesTheProcessEnvironment) {
  ScopedVariable variable("QUORVANE_ENV_DELETE", "1");
  EnvironStartup();

  const std::string block = MakeBlock({"QUORVANE_ENV_DELETE=1"});
  TEnvironment own(block.c_str());
  own.Delete(0);
  EXPECT_EQ(own.Count(), 0);

  TEnvironment copy;
  copy.Assign(Environment);
  copy.Delete(IndexOfName(copy, "QUORVANE_ENV_DELETE"));
  EXPECT_EQ(copy.GetValue("QUORVANE_ENV_DELETE"), "");

  // Nor do the operations that only edit a snapshot, even on the process-wide one.
  const int index = IndexOfName(*Environment, "QUORVANE_ENV_DELETE");
  Environment->SetValueAt(index, "2");

  EXPECT_EQ(ProcessVariable("QUORVANE_ENV_DELETE"), "1");
  EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_DELETE"), "2");
}

// The block is 8-bit text in the ANSI code page of the user's locale; the process holds
// its variables in the locale's character set (UTF-8 here). As in Windows' own block, a
// letter the code page lacks becomes its look-alike, and a character with none "?".
TEST_F(ProcessSnapshot, TakesTheVariablesInTheAnsiCodePage) {
  ScopedVariable text("QUORVANE_ENV_TEXT",
                      "\xC3\xA9 \xCE\xB1 \xC5\x81 \xE6\x97\xA5");  // "é α Ł 日"
  {
    ScopedVariable locale("LC_ALL", "en_US.UTF-8");
    EnvironStartup();
    EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_TEXT"), "\xE9 a L ?");
    EnvironShutdown();
  }
  {
    ScopedVariable locale("LC_ALL", "el_GR.UTF-8");
    EnvironStartup();
    EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_TEXT"), "e \xE1 L ?");
    EnvironShutdown();
  }
  {
    ScopedVariable locale("LC_ALL", "ja_JP.UTF-8");
    EnvironStartup();
    EXPECT_EQ(Environment->GetValue("QUORVANE_ENV_TEXT"), "e \x83\xBF ? \x93\xFA");
  }
}

TEST_F(ProcessSnapshot, DeleteFindsANameOutsideAscii) {
  ScopedVariable locale("LC_ALL", "fr_FR.UTF-8");
  ScopedVariable variable("QUORVANE_\xC3\x89TAT", "1");  // "QUORVANE_ÉTAT"
  EnvironStartup();
  const int index = IndexOfName(*Environment, "QUORVANE_\xC9TAT");
  ASSERT_GE(index, 0);

  Environment->Delete(index);

  EXPECT_EQ(ProcessVariable("QUORVANE_\xC3\x89TAT"), std::nullopt);
}

// Letters outside ASCII compare as the code page of the user's locale reads them: in the
// Greek code page 0xD7 and 0xF7 are capital and small chi, in the Western one they are
// the multiplication and division signs.
// A snapshot reads its names in the locale of the moment it was taken.
TEST(LocaleLookup, IgnoresLetterCaseAsTheLocaleReadsTheBytes) {
  const std::string block = MakeBlock({"\xD7=chi", "\xC4RGER=1"});
  std::optional<TEnvironment> greek;
  {
    ScopedVariable locale("LC_ALL", "el_GR.UTF-8");
    greek.emplace(block.c_str());
  }
  EXPECT_EQ(greek->GetValue("\xF7"), "chi");
  ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
  const TEnvironment german(block.c_str());
  EXPECT_EQ(german.GetValue("\xF7"), "");
  EXPECT_EQ(german.GetValue("\xD7"), "chi");
  EXPECT_EQ(german.GetValue("\xE4rger"), "1");
  EXPECT_EQ(german.GetValue("\xE4rgerlich"), "");
  // A change of locale afterwards does not change how a snapshot reads.
  EXPECT_EQ(greek->GetValue("\xF7"), "chi");
}

}  // namespace
}  // namespace quorvane::environment
