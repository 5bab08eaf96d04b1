/*
 * Checks how a snapshot parses a zero-separated block, builds it back and looks names up. The
 * parameterised cases take one block each through reading, counting, value access and rebuilding,
 * and the single tests cover empty and null input, replacement by SetBlock and independence from
 * the caller's buffer. The lookup tests then pin down which entry GetValue picks when names
 * repeat, differ in letter case or match only in part.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "block_helpers.h"
#include "environment/environ.h"

namespace quorvane::environment {
namespace {

using testing::BuiltBlock;
using testing::MakeBlock;
using namespace std::string_literals;

struct BlockCase {
  const char* label;
  std::string block;
  // Optional because ValueAt returns an optional; a text without an equals sign still has a value,
  // the empty one, not nullopt.
  std::vector<std::optional<std::string>> values;  // the entries' values, in order
  std::string built;                               // what GetBlock gives back
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the row.
void PrintTo(const BlockCase& row, std::ostream* out) {
  *out << row.label;
}

class BlockReading : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockReading, GivesTheEntriesAndBuildsThemBack) {
  const BlockCase& row = GetParam();
  const auto environment = TEnvironment::CreateFromBlock(row.block.c_str());

  // Fatal on a mismatch, because the loop below uses the snapshot's count to index the expected
  // values.
  ASSERT_EQ(environment->Count(), static_cast<int32_t>(row.values.size()));
  for (int32_t index = 0; index < environment->Count(); ++index) {
    EXPECT_EQ(environment->ValueAt(index), row.values[static_cast<std::size_t>(index)]) << index;
  }
  EXPECT_EQ(environment->BlockSize(), static_cast<int32_t>(row.built.size()));
  EXPECT_EQ(BuiltBlock(*environment), row.built);
  EXPECT_FALSE(environment->Modified());
}

// Expected blocks need the s suffix, since a plain literal would be cut at its first zero. A \0
// must not be followed directly by an octal digit, which would become part of the escape. The last
// case puts B=2 behind an empty text: reading stops there, so one entry remains and "A=1" builds
// back to 5 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockReading,
    ::testing::Values(
        BlockCase{
            "FurtherEqualsSignsBelongToTheValue", MakeBlock({"A=B=C"}), {"B=C"}, "A=B=C\0\0"s},
        BlockCase{
            "TextWithoutEqualsIsANameWithEmptyValue", MakeBlock({"FLAG"}), {""}, "FLAG=\0\0"s},
        BlockCase{"TextsStartingWithEqualsAreSkipped",
                  MakeBlock({"=C:=C:\\Data", "X=1", "=", "=ExitCode=0"}),
                  {"1"},
                  "X=1\0\0"s},
        BlockCase{"EmptyBlockGivesOneZeroByte", MakeBlock({}), {}, "\0"s},
        BlockCase{"NameWithValueAndBareName", MakeBlock({"A=1", "BC"}), {"1", ""}, "A=1\0BC=\0\0"s},
        BlockCase{"RepeatedNamesAllStayInOrder",
                  MakeBlock({"Path=/a", "PATH=/b", "Path=/c"}),
                  {"/a", "/b", "/c"},
                  "Path=/a\0PATH=/b\0Path=/c\0\0"s},
        BlockCase{"BytesAreTakenAsTheyStand",
                  MakeBlock({" Name = v ", "K=\xE9\xFF"}),
                  {" v ", "\xE9\xFF"},
                  " Name = v \0K=\xE9\xFF\0\0"s},
        BlockCase{"EmptyTextEndsTheBlock", "A=1\0\0B=2\0\0"s, {"1"}, "A=1\0\0"s}),
    [](const ::testing::TestParamInfo<BlockCase>& case_info) { return case_info.param.label; });

// "A=1" and "BC=" take 4 bytes each with their zeros, and the closing zero makes 9. The input has
// only 8, because the equals sign after BC is added when building.
TEST(BlockReading, NineByteExample) {
  const std::string block = MakeBlock({"A=1", "BC"});
  const TEnvironment environment(block.c_str());
  EXPECT_EQ(environment.BlockSize(), 9);
  const std::string built = BuiltBlock(environment);
  ASSERT_EQ(built.size(), 9u);
  EXPECT_EQ(built, std::string({'A', '=', '1', '\0', 'B', 'C', '=', '\0', '\0'}));
}

TEST(BlockReading, NewSnapshotIsEmpty) {
  const auto environment = TEnvironment::Create();
  EXPECT_EQ(environment->Count(), 0);
  // Even without entries a block has its closing zero, so the size is 1, not 0.
  EXPECT_EQ(environment->BlockSize(), 1);
  EXPECT_FALSE(environment->Modified());
  EXPECT_EQ(BuiltBlock(*environment), "\0"s);
}

TEST(BlockReading, NullBlockGivesNoEntries) {
  const TEnvironment environment(nullptr);
  EXPECT_EQ(environment.Count(), 0);
  EXPECT_EQ(environment.BlockSize(), 1);
}

TEST(BlockReading, SetBlockReplacesEverythingAndKeepsTheModifiedFlag) {
  const std::string first = MakeBlock({"OLD=1", "OTHER=2"});
  const std::string second = MakeBlock({"NEW=3"});
  TEnvironment environment(first.c_str());

  environment.SetBlock(second.c_str());
  // The constructor leaves the flag down and SetBlock does not raise it, although the entries have
  // changed.
  EXPECT_FALSE(environment.Modified());
  EXPECT_EQ(testing::EntryTexts(environment), std::vector<std::string>{"NEW=3"});
  // "NEW=3" is 5 bytes, plus its zero and the closing zero.
  EXPECT_EQ(environment.BlockSize(), 7);

  // Raises the flag, so that the next SetBlock can show that it does not lower it either.
  environment.Delete(0);
  ASSERT_TRUE(environment.Modified());
  environment.SetBlock(first.c_str());
  EXPECT_TRUE(environment.Modified());
  EXPECT_EQ(environment.GetValue("OLD"), "1");
  EXPECT_EQ(environment.BlockSize(), testing::MeasuredBlockSize(environment));
}

TEST(BlockReading, SnapshotKeepsNothingOfTheBlockItRead) {
  std::string block = MakeBlock({"NAME=value"});
  const TEnvironment environment(block.c_str());
  // Overwrites the same length in place, zeros included, so a snapshot that kept pointers into the
  // buffer would now read a run of X.
  block.assign(block.size(), 'X');
  EXPECT_EQ(environment.GetValue("NAME"), "value");
}

TEST(Lookup, FirstEntryOfANameWinsIgnoringLetterCase) {
  // The first two names differ only in letter case and both stay as entries, hence the count of 4;
  // bob cannot be reached by name.
  const std::string block = MakeBlock({"USERNAME=alice", "Username=bob", "OS=Windows_NT", "E="});
  const TEnvironment environment(block.c_str());
  EXPECT_EQ(environment.Count(), 4);
  EXPECT_EQ(environment.GetValue("USERNAME"), "alice");
  EXPECT_EQ(environment.GetValue("username"), "alice");
  EXPECT_EQ(environment.GetValue("Os"), "Windows_NT");
}

// A name must match over its full length: COMPUTER is a prefix of the stored name and
// COMPUTERNAMES extends it, and both miss. E exists with an empty value, so GetValue alone cannot
// tell it from a missing name.
TEST(Lookup, MissingEmptyOrPartialNamesGiveTheEmptyText) {
  const std::string block = MakeBlock({"COMPUTERNAME=LAB7", "E="});
  const TEnvironment environment(block.c_str());
  EXPECT_EQ(environment.GetValue("COMPUTER"), "");
  EXPECT_EQ(environment.GetValue("COMPUTERNAMES"), "");
  EXPECT_EQ(environment.GetValue(""), "");
  EXPECT_EQ(environment.GetValue("E"), "");
  EXPECT_EQ(environment.GetValue("NOT_SET"), "");
}

}  // namespace
}  // namespace quorvane::environment
