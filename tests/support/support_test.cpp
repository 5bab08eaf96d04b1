// The tests' stand-ins for drive C: and for environment variables, which every other test
// relies on, on each system the tests run on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scoped_environment_variable.h"
#include "support/temp_drive.h"

namespace quorvane::testing {
namespace {

// Gives a missing variable a text of its own, because a std::string must not be made from a null
// pointer.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "(unset)" : value;
}

TEST(TempDrive, NamesAFreshFolderWhileItLivesAndTakesItAway) {
  const ScopedEnvironmentVariable outer("QUORVANE_DRIVE_C", "before");
  std::string first;
  {
    const TempDrive drive;
    const TempDrive second(TempDrive::Folders::kNone);
    first = drive.Root();
    EXPECT_NE(second.Root(), first);
    // The drive made last owns the variable, although the first one still lives.
    EXPECT_EQ(Variable("QUORVANE_DRIVE_C"), second.Root());
    EXPECT_TRUE(std::filesystem::is_directory(drive.Temp()));
    EXPECT_FALSE(std::filesystem::exists(second.Zoka()));
    // Leaves a file behind, so the removal checked below has to deal with a folder that is not
    // empty.
    std::ofstream(drive.File("source.dat")) << "x";
  }
  EXPECT_FALSE(std::filesystem::exists(first));
  // Destruction runs in reverse: the second drive puts back the first one's root, then the first
  // puts back "before".
  EXPECT_EQ(Variable("QUORVANE_DRIVE_C"), "before");
}

TEST(ScopedEnvironmentVariable, PutsBackTheValueBeforeOrRemovesTheVariable) {
  {
    const ScopedEnvironmentVariable outer("QUORVANE_SUPPORT_TEST", "one");
    {
      const ScopedEnvironmentVariable inner("QUORVANE_SUPPORT_TEST", "two");
      EXPECT_EQ(Variable("QUORVANE_SUPPORT_TEST"), "two");
    }
    EXPECT_EQ(Variable("QUORVANE_SUPPORT_TEST"), "one");
  }
  // Holds only if the variable was unset when the test began, as the outer object restores
  // whatever it found.
  EXPECT_EQ(Variable("QUORVANE_SUPPORT_TEST"), "(unset)");
}

}  // namespace
}  // namespace quorvane::testing
