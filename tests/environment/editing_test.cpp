/*
 * Checks the calls that change a snapshot in place: Delete, SetValueAt and ClearValues. Each test
 * starts from a fresh four-entry snapshot, edits it, and then compares the rebuilt texts, the
 * modified flag and BlockSize() with a size measured independently. The two index rules differ:
 * Delete ignores an index outside the entries, while ValueAt and SetValueAt raise
 * EStringListError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "block_helpers.h"
#include "environment/environ.h"
#include "environment/rtl_errors.h"

namespace quorvane::environment {
namespace {

using testing::BuiltBlock;
using testing::EntryTexts;
using testing::MakeBlock;
using testing::MeasuredBlockSize;

class Editing : public ::testing::Test {
 protected:
  // Declared before environment_, whose initialiser reads it; members are initialised in
  // declaration order. "A" and "a" are the same name to GetValue but stay separate entries. The
  // built block takes 4 + 4 + 19 + 8 + 1 = 36 bytes.
  const std::string block_ = MakeBlock({"A=1", "BC", "PATH=/usr/bin:/bin", "a=lower"});
  TEnvironment environment_{block_.c_str()};
};

TEST_F(Editing, DeleteRemovesTheEntryAndMovesTheOthersUp) {
  environment_.Delete(1);
  EXPECT_EQ(EntryTexts(environment_),
            (std::vector<std::string>{"A=1", "PATH=/usr/bin:/bin", "a=lower"}));
  EXPECT_TRUE(environment_.Modified());
  EXPECT_EQ(environment_.BlockSize(), MeasuredBlockSize(environment_));

  environment_.Delete(0);
  // With A=1 gone, the lookup falls through to the later entry "a=lower".
  EXPECT_EQ(environment_.GetValue("A"), "lower");
  EXPECT_EQ(environment_.BlockSize(), MeasuredBlockSize(environment_));

  // Two entries are left, so removing index 1 first keeps index 0 valid for the last call.
  environment_.Delete(1);
  environment_.Delete(0);
  EXPECT_EQ(environment_.Count(), 0);
  EXPECT_EQ(environment_.BlockSize(), 1);
}

TEST_F(Editing, DeleteOutOfRangeChangesNothing) {
  const std::string before = BuiltBlock(environment_);
  // Count() is the first index past the end, and the extreme values would catch a range check that
  // overflows.
  for (const int32_t index : {-1, environment_.Count(), INT32_MIN, INT32_MAX}) {
    environment_.Delete(index);
    EXPECT_EQ(environment_.Count(), 4) << index;
  }
  EXPECT_FALSE(environment_.Modified());
  EXPECT_EQ(BuiltBlock(environment_), before);
}

// One replacement per row, applied to a fresh copy of the fixture's entries; raises_modified is
// false where the new text equals the old.
struct ValueChange {
  const char* label;
  int32_t index;
  std::string value;
  bool raises_modified;
};

void PrintTo(const ValueChange& row, std::ostream* out) {
  *out << row.label;
}

// Combines the fixture's snapshot with a parameter, so TEST_P can use environment_ and GetParam()
// together.
class SetValueAtCase : public Editing, public ::testing::WithParamInterface<ValueChange> {};

TEST_P(SetValueAtCase, ReplacesTheValueAndKeepsTheBlockSize) {
  const ValueChange& row = GetParam();
  environment_.SetValueAt(row.index, row.value);
  EXPECT_EQ(environment_.ValueAt(row.index), row.value);
  EXPECT_EQ(environment_.Modified(), row.raises_modified);
  EXPECT_EQ(environment_.Count(), 4);
  // The size must follow the change in length: ten digits in place of "1" take it from 36 to 45,
  // and "/" in place of the 13-byte path takes it to 24.
  EXPECT_EQ(environment_.BlockSize(), MeasuredBlockSize(environment_));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetValueAtCase,
    ::testing::Values(ValueChange{"SameTextLeavesTheFlag", 2, "/usr/bin:/bin", false},
                      ValueChange{"SameEmptyTextLeavesTheFlag", 1, "", false},
                      ValueChange{"OtherLetterCaseCounts", 3, "LOWER", true},
                      ValueChange{"LongerValue", 0, "1234567890", true},
                      ValueChange{"ShorterValue", 2, "/", true},
                      ValueChange{"EmptiedValue", 3, "", true},
                      ValueChange{"ValueOfABareName", 1, "x=y", true}),
    [](const ::testing::TestParamInfo<ValueChange>& case_info) { return case_info.param.label; });

TEST_F(Editing, SetValueAtChangesOnlyTheEntryGiven) {
  environment_.SetValueAt(3, "other");
  EXPECT_EQ(EntryTexts(environment_),
            (std::vector<std::string>{"A=1", "BC=", "PATH=/usr/bin:/bin", "a=other"}));
  // The edit went to the entry at index 3, but the lookup by name still stops at index 0.
  EXPECT_EQ(environment_.GetValue("a"), "1");
}

TEST_F(Editing, IndexOutsideTheEntriesRaisesAndChangesNothing) {
  const std::string before = BuiltBlock(environment_);
  for (const int32_t index : {-1, 4, 100}) {
    // The message carries the rejected index, so 4, one past the last entry, gives "List index out
    // of bounds (4)".
    const std::string text = "List index out of bounds (" + std::to_string(index) + ")";
    try {
      (void)environment_.ValueAt(index);
      ADD_FAILURE() << "ValueAt(" << index << ") raised nothing";
    } catch (const EStringListError& error) {
      EXPECT_EQ(error.Message(), text);
    }
    try {
      environment_.SetValueAt(index, "new");
      ADD_FAILURE() << "SetValueAt(" << index << ") raised nothing";
    } catch (const EStringListError& error) {
      EXPECT_EQ(error.Message(), text);
    }
  }
  EXPECT_FALSE(environment_.Modified());
  EXPECT_EQ(BuiltBlock(environment_), before);
}

// ValueAt reports a released value as nullopt, whereas GetValue gives the empty text, as for a
// missing name. BlockSize() keeps the earlier 36, although the texts "A=", "BC=", "PATH=" and "a="
// would need only 3 + 4 + 6 + 3 + 1 = 17 bytes, so a measured size does not match it in this
// state.
TEST_F(Editing, ClearValuesReleasesValuesButKeepsNamesFlagAndSize) {
  const int32_t size = environment_.BlockSize();
  environment_.ClearValues();
  EXPECT_EQ(environment_.Count(), 4);
  for (int32_t index = 0; index < environment_.Count(); ++index) {
    EXPECT_EQ(environment_.ValueAt(index), std::nullopt) << index;
  }
  EXPECT_EQ(environment_.GetValue("PATH"), "");
  EXPECT_FALSE(environment_.Modified());
  EXPECT_EQ(environment_.BlockSize(), size);
  // A block can still be built: each entry reads "name=".
  EXPECT_EQ(EntryTexts(environment_), (std::vector<std::string>{"A=", "BC=", "PATH=", "a="}));

  // A value given again does not count as a change of a value that was there.
  environment_.SetValueAt(0, "again");
  EXPECT_EQ(environment_.ValueAt(0), "again");
  EXPECT_FALSE(environment_.Modified());
}

}  // namespace
}  // namespace quorvane::environment
