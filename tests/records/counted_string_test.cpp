/*
 * Pins how a CountedString keeps its length in byte 0 and its characters after it, for stored text
 * and for raw field bytes.
 */
#include "records/counted_string.h"

#include <gtest/gtest.h>

namespace quorvane::records {
namespace {

TEST(CountedString, StoresTextWithLengthByte) {
  CountedString<30> s("abc");
  EXPECT_EQ(s.Bytes()[0], 3);
  EXPECT_EQ(s.Text(), "abc");
}

TEST(CountedString, LongerTextKeepsItsFirstCharacters) {
  CountedString<5> s("abcdefgh");
  EXPECT_EQ(s.Text(), "abcde");
  EXPECT_EQ(s.Bytes()[0], 5);
}

// A six-byte field holds five characters, so 200 must read as 5.
TEST(CountedString, LengthByteAboveCapacityIsReadAsCapacity) {
  std::array<std::uint8_t, 6> field{200, 'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(LoadCountedString<5>(std::span<const std::uint8_t, 6>(field)), "abcde");
  CountedString<5> s;
  s.Bytes()[0] = 255;
  EXPECT_EQ(s.Length(), 5u);
}

}  // namespace
}  // namespace quorvane::records
