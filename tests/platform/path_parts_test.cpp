#include "platform/files/path_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::platform {
namespace {

// The one separator put in is the system's ("%" below); those of the folder and the name stay.
TEST(JoinPath, PutsTheSystemsSeparatorBetweenAFolderAndAName) {
  const struct {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"", "x.dat", "x.dat"},
      {"out", "x.dat", "out%x.dat"},
      {"out///", "2019/x.dat", "out%2019/x.dat"},
      {"/", "x.dat", "/x.dat"},
      {"//", "x.dat", "/x.dat"},
      {"./in/converted/", "a.dat", "./in/converted%a.dat"},
      {"out", "", "out%"},
  };
  for (const auto& c : cases) {
    std::string expected = c.joined;
    for (char& ch : expected) ch = ch == '%' ? PathSeparator() : ch;
    EXPECT_EQ(JoinPath(c.folder, c.name), expected) << c.folder << " " << c.name;
  }
#ifdef _WIN32
  EXPECT_EQ(JoinPath("C:\\", "x.dat"), "C:\\x.dat");
  EXPECT_EQ(JoinPath("C:/", "x.dat"), "C:/x.dat");
  EXPECT_EQ(JoinPath("C:", "x.dat"), "C:x.dat");
  EXPECT_EQ(JoinPath("D:\\lab\\\\", "x.dat"), "D:\\lab\\x.dat");
#endif
  EXPECT_EQ(PathNames("./a//b/./c/"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(AbsolutePath, PutsTheCurrentFolderBeforeARelativePathOnly) {
  const std::string here = AbsolutePath("x.dat");
  EXPECT_TRUE(here.ends_with(std::string(1, PathSeparator()) + "x.dat")) << here;
  EXPECT_NE(here, "x.dat");
  EXPECT_EQ(AbsolutePath(""), "");
#ifdef _WIN32
  // The system's full path name: "/" becomes "\\", "." and ".." go.
  EXPECT_EQ(AbsolutePath("a/../x.dat"), here);
#else
  EXPECT_EQ(AbsolutePath("/data/../x.dat"), "/data/../x.dat");
  // As the system would go there: "." and ".." stay.
  EXPECT_EQ(AbsolutePath("a/../x.dat"), here.substr(0, here.size() - 5) + "a/../x.dat");
#endif
}

}  // namespace
}  // namespace quorvane::platform
