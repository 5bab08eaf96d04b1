/*
 * Exercises Assign between objects derived from TPersistent, mostly snapshots built from the
 * fixture's two blocks. Successful copies are compared as whole built blocks, so order, repeated
 * names and contents are checked together, while the modified flag is read separately. Refused
 * copies are caught as EConvertError, and the message must carry the class names of both sides.
 */
#include <gtest/gtest.h>

#include <memory>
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

// A copyable object of a class that knows nothing of snapshots.
class TOther : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TOther"; }
};

class TDerivedEnvironment : public TEnvironment {
 public:
  using TEnvironment::TEnvironment;
  std::string_view ClassName() const override { return "TDerivedEnvironment"; }
};

class Assigning : public ::testing::Test {
 protected:
  // FLAG has no equals sign, X=a=b has two and X occurs twice, so a copy that merged names or
  // split values differently would show. Built back, FLAG becomes "FLAG=", and the block takes 15
  // + 6 + 6 + 4 + 1 = 32 bytes.
  const std::string source_block_ = MakeBlock({"USERNAME=alice", "FLAG", "X=a=b", "X=c"});
  const std::string target_block_ = MakeBlock({"OLD=entry", "OS=Windows_NT"});
};

TEST_F(Assigning, CopiesEntriesInOrderAndRaisesTheFlag) {
  const TEnvironment source(source_block_.c_str());
  TEnvironment target(target_block_.c_str());

  target.Assign(&source);

  EXPECT_EQ(BuiltBlock(target), BuiltBlock(source));
  EXPECT_EQ(target.BlockSize(), source.BlockSize());
  EXPECT_EQ(target.Count(), 4);
  // A missing name reads as the empty text, so this shows that the old entries were replaced, not
  // merged.
  EXPECT_EQ(target.GetValue("OLD"), "");
  EXPECT_TRUE(target.Modified());
  EXPECT_FALSE(source.Modified());
}

TEST_F(Assigning, CopiesShareNothing) {
  auto source = TEnvironment::CreateFromBlock(source_block_.c_str());
  auto target = TEnvironment::CreateFromBlock(target_block_.c_str());
  target->Assign(source.get());

  target->SetValueAt(0, "bob");
  // Index 1 is FLAG. Together with the new value at index 0, this covers a changed value and a
  // shortened list.
  target->Delete(1);
  EXPECT_EQ(source->GetValue("USERNAME"), "alice");
  EXPECT_EQ(source->Count(), 4);

  // The target is read after its source is gone, so entries still held by the source would be
  // exposed.
  source.reset();
  EXPECT_EQ(EntryTexts(*target), (std::vector<std::string>{"USERNAME=bob", "X=a=b", "X=c"}));

  auto copy = TEnvironment::Create();
  copy->Assign(target.get());
  target.reset();
  // Two X entries remain; the lookup ignores letter case and takes the first, "a=b" rather than
  // "c".
  EXPECT_EQ(copy->GetValue("x"), "a=b");
  EXPECT_EQ(copy->BlockSize(), testing::MeasuredBlockSize(*copy));
}

TEST_F(Assigning, AcceptsASourceOfADerivedClass) {
  // Its ClassName() differs from that of the target, so equal names cannot be the condition for a
  // copy.
  const TDerivedEnvironment source(source_block_.c_str());
  TEnvironment target;
  target.Assign(&source);
  EXPECT_EQ(BuiltBlock(target), BuiltBlock(source));
}

TEST_F(Assigning, ToItselfKeepsTheEntries) {
  TEnvironment environment(source_block_.c_str());
  // Taken before the call, because source and target are one object and a copy that emptied its
  // target first would lose the entries.
  const std::string before = BuiltBlock(environment);
  environment.Assign(&environment);
  EXPECT_EQ(BuiltBlock(environment), before);
  EXPECT_TRUE(environment.Modified());
}

TEST_F(Assigning, EmptySourceLeavesAnEmptySnapshot) {
  const TEnvironment source;
  TEnvironment target(target_block_.c_str());
  target.Assign(&source);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.BlockSize(), 1);
}

// A failed copy names the source ("nil" for none) and the target, and changes nothing.
TEST_F(Assigning, FromAnythingButASnapshotRaisesAndChangesNothing) {
  TEnvironment target(target_block_.c_str());
  const std::string before = BuiltBlock(target);
  const TOther other;

  struct Case {
    const TPersistent* source;
    const char* text;
  };
  for (const Case& row : {Case{nullptr, "Cannot assign a nil to a TEnvironment"},
                          Case{&other, "Cannot assign a TOther to a TEnvironment"}}) {
    try {
      target.Assign(row.source);
      // Reached when Assign returns normally; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << "no error for " << row.text;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), row.text);
    }
  }
  EXPECT_EQ(BuiltBlock(target), before);
  EXPECT_FALSE(target.Modified());
}

TEST_F(Assigning, SnapshotCannotBeCopiedIntoAnotherClass) {
  const TEnvironment source(source_block_.c_str());
  TOther other;
  try {
    // TOther declares no Assign, so the inherited one runs and has to refuse the snapshot.
    other.Assign(&source);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "Cannot assign a TEnvironment to a TOther");
  }
}

}  // namespace
}  // namespace quorvane::environment
