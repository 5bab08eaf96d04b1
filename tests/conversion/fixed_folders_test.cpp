#include "conversion/fixed_folders.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::conversion {
namespace {

// Where the fixed folder and its files lie for the drives a user's settings can name, and that
// a drive given with a separator at its end does not double it.
TEST(FixedFolders, ZokaLiesInTheRootOfTheDrive) {
  struct Case {
    const char* drive;
    const char* zoka;
  };
#ifdef _WIN32
  const char separator = '\\';
  const Case cases[] = {
      {"C:", "C:\\ZOKA"},
      {"D:\\", "D:\\ZOKA"},
      {"\\\\server\\share", "\\\\server\\share\\ZOKA"},
      {"E:\\lab\\", "E:\\lab\\ZOKA"},
      {"", "\\ZOKA"},
  };
#else
  const char separator = '/';
  const Case cases[] = {
      {"/home/lab", "/home/lab/ZOKA"},
      {"/home/lab/", "/home/lab/ZOKA"},
      {"/", "/ZOKA"},
      {"", "/ZOKA"},  // no home folder: the system's root
  };
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    const FixedFolders folders(c.drive);
    const std::string zoka = c.zoka;
    EXPECT_EQ(folders.Zoka(), zoka);
    EXPECT_EQ(folders.ZokaTemp(), zoka + separator + "TEMP");
    EXPECT_EQ(folders.ExportedPicture(), zoka + separator + "xxxx.BMP");
    EXPECT_EQ(folders.ScratchFile("Dnorm.txt"),
              zoka + separator + "TEMP" + separator + "Dnorm.txt");
    // Messages name the files as they lie on drive C of the lab's machines.
    EXPECT_EQ(folders.DisplayPath(folders.ExportedPicture()), kExportedPictureDisplayName);
    EXPECT_EQ(folders.DisplayPath(folders.ScratchFile("N.txt")), "C:\\ZOKA\\TEMP\\N.txt");
    EXPECT_EQ(folders.DisplayPath(zoka + "X" + separator + "N.txt"),
              zoka + "X" + separator + "N.txt");
  }
}

}  // namespace
}  // namespace quorvane::conversion
