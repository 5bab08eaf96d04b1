// The Windows mutex that locks the ZOKA folder: every version of the program must name it
// alike, or two of them would use one folder at once.
#include <gtest/gtest.h>

#include <string>

#include "conversion/zoka_lock.h"

namespace quorvane::conversion {
namespace {

TEST(ZokaLockName, IsTheVolumeAndTheFileIndexInFixedWidthLowerCaseHexadecimal) {
  struct Case {
    platform::FolderIdentity folder;
    std::string name;
  };
  const Case cases[] = {
      {{0, 0}, "Global\\quorvane-zoka-00000000-0000000000000000"},
      {{0x1A2B3C4D, 0x5E6F}, "Global\\quorvane-zoka-1a2b3c4d-0000000000005e6f"},
      {{0xFFFFFFFF, 0x0000000100000002}, "Global\\quorvane-zoka-ffffffff-0000000100000002"},
      {{0x0000ABCD, 0xFEDCBA9876543210}, "Global\\quorvane-zoka-0000abcd-fedcba9876543210"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZokaLockName(c.folder), c.name);
}

}  // namespace
}  // namespace quorvane::conversion
