// The ZOKA folder as conversions share it: one at a time, and nothing planted at the fixed
// names of the picture or the scratch files is followed, written through or waited for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/zoka_lock.h"
#include "platform/errors.h"
#include "support/good_record.h"
#include "support/posix/other_conversion.h"
#include "support/recording_view.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "support/unprivileged.h"

namespace quorvane::conversion {
namespace {

namespace fs = std::filesystem;
using testing::OtherConversion;
using testing::ReadFileBytes;
using testing::TempDrive;

// A view whose answers to the wait for the folder a test decides.
class WaitingView : public testing::RecordingView {
 public:
  void ShowWaiting(std::string_view text) override { waiting.emplace_back(text); }
  bool KeepWaiting() override {
    ++tries;
    return keep_waiting ? keep_waiting() : true;
  }

  std::vector<std::string> waiting;
  int tries = 0;
  std::function<bool()> keep_waiting;
};

class ZokaFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GoodRecord().WriteTo(source_);
    context_.State().SourcePath.Assign(source_);
  }

  TempDrive drive_;
  ConversionContext context_ = testing::TestContext(drive_.Root());
  std::string source_ = drive_.File("s1.dat");
};

TEST_F(ZokaFolderTest, TheFolderIsHeldFromThePictureExportToTheLastScratchFile) {
  WaitingView view;
  bool held_while_showing = false;
  view.on_show_picture = [&](std::span<const std::uint8_t>) {
    held_while_showing = !OtherConversion(drive_.Zoka()).TryTake();
  };
  ProcessSpectrumFile(context_, view);
  EXPECT_TRUE(held_while_showing);
  EXPECT_TRUE(context_.State().CompletedSourcePath.has_value());
  EXPECT_TRUE(view.waiting.empty());
  EXPECT_TRUE(OtherConversion(drive_.Zoka()).TryTake()) << "not released after the conversion";

  // An error that ends the conversion releases the folder as it passes.
  fs::remove(drive_.Temp() + "/N.txt");
  fs::create_directory(drive_.Temp() + "/N.txt");
  EXPECT_THROW(ProcessSpectrumFile(context_, view), EInOutError);
  EXPECT_TRUE(OtherConversion(drive_.Zoka()).TryTake()) << "not released after an error";
}

TEST_F(ZokaFolderTest, AConversionWaitsForTheOtherOneAndSaysSoOnce) {
  OtherConversion other(drive_.Zoka());
  ASSERT_TRUE(other.TryTake());
  WaitingView view;
  view.keep_waiting = [&] {
    // Nothing of this conversion may reach the folder while the other one holds it.
    EXPECT_FALSE(fs::exists(drive_.Zoka() + "/xxxx.BMP"));
    if (view.tries == 4) other.Release();
    return true;
  };
  ProcessSpectrumFile(context_, view);
  EXPECT_GE(view.tries, 4);
  EXPECT_EQ(view.waiting, std::vector<std::string>{"Waiting for another conversion using " +
                                                   drive_.Zoka() + " ..."});
  EXPECT_TRUE(context_.State().CompletedSourcePath.has_value());
  EXPECT_EQ(context_.State().SourceRecord.Line(2), " 200.00  1.00000");
}

TEST_F(ZokaFolderTest, GivingUpTheWaitEndsTheConversionBeforeItTouchesTheFolder) {
  OtherConversion other(drive_.Zoka());
  ASSERT_TRUE(other.TryTake());
  WaitingView view;
  view.keep_waiting = [&] { return view.tries < 3; };
  try {
    ProcessSpectrumFile(context_, view);
    ADD_FAILURE() << "the conversion did not end";
  } catch (const EWaitAbandoned& error) {
    EXPECT_EQ(error.Message(), "Stopped waiting for another conversion using " + drive_.Zoka());
  }
  EXPECT_EQ(view.tries, 3);
  EXPECT_EQ(view.waiting.size(), 1u);
  EXPECT_FALSE(context_.State().CompletedSourcePath.has_value());
  EXPECT_TRUE(fs::is_empty(drive_.Temp()));
  EXPECT_FALSE(fs::exists(drive_.Zoka() + "/xxxx.BMP"));
}

// A folder that the user may write in but not read cannot be opened to be locked: the
// conversion says so, naming the folder, before anything reaches it.
TEST_F(ZokaFolderTest, AFolderThatCannotBeLockedEndsTheConversionBeforeItTouchesTheFolder) {
  testing::GiveToUnprivilegedUser(drive_.Root());
  fs::permissions(drive_.Zoka(), fs::perms::owner_write | fs::perms::owner_exec);
  const std::string expected = "Cannot lock the folder " + drive_.Zoka() +
                               " (Permission denied); the file was not converted, as another "
                               "conversion could use the folder at the same time";
  const int status = testing::RunUnprivileged([&] {
    testing::RecordingView view;
    try {
      ProcessSpectrumFile(context_, view);
    } catch (const EFolderNotLocked& error) {
      return error.Message() == expected && !context_.State().CompletedSourcePath ? 0 : 2;
    }
    return 1;
  });
  fs::permissions(drive_.Zoka(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: converted, 2: another text or state";
  EXPECT_FALSE(fs::exists(drive_.Zoka() + "/xxxx.BMP"));
  EXPECT_TRUE(fs::is_empty(drive_.Temp()));
}

// At the user's word that no other conversion uses the folder, a conversion takes no lock,
// so it does not wait for one that is held.
TEST_F(ZokaFolderTest, WithoutTheLockAConversionDoesNotWaitForAHeldOne) {
  OtherConversion other(drive_.Zoka());
  ASSERT_TRUE(other.TryTake());
  context_.SetLocksZokaFolder(false);
  WaitingView view;
  view.keep_waiting = [&] { return view.tries < 3; };
  ProcessSpectrumFile(context_, view);
  EXPECT_EQ(view.tries, 0);
  EXPECT_TRUE(view.waiting.empty());
  EXPECT_TRUE(context_.State().CompletedSourcePath.has_value());
  EXPECT_EQ(context_.State().SourceRecord.Line(2), " 200.00  1.00000");
}

struct PlantedCase {
  const char* name;  // inside ZOKA
  enum { kLink, kHardLink, kPipe, kLinkToZero } kind;
};

class PlantedFile : public ZokaFolderTest, public ::testing::WithParamInterface<PlantedCase> {};

INSTANTIATE_TEST_SUITE_P(FixedNames, PlantedFile,
                         ::testing::Values(PlantedCase{"xxxx.BMP", PlantedCase::kLink},
                                           PlantedCase{"xxxx.BMP", PlantedCase::kHardLink},
                                           PlantedCase{"xxxx.BMP", PlantedCase::kPipe},
                                           PlantedCase{"TEMP/N.txt", PlantedCase::kLink},
                                           PlantedCase{"TEMP/D.txt", PlantedCase::kPipe},
                                           PlantedCase{"TEMP/D.txt", PlantedCase::kHardLink},
                                           PlantedCase{"TEMP/Dnorm.txt", PlantedCase::kLink},
                                           PlantedCase{"TEMP/Dnorm.txt", PlantedCase::kPipe},
                                           PlantedCase{"TEMP/Dnorm.txt",
                                                       PlantedCase::kLinkToZero}));

// A link is neither read nor written through, a second hard link of someone else's file
// neither, and a pipe is not waited for: the file's step fails with "access denied", reported
// for the picture and raised for a scratch file. The victim is the record's own picture, so
// that a picture read back through the planted name would let the conversion go through.
TEST_P(PlantedFile, IsRefusedWithoutFollowingOrWaiting) {
  const PlantedCase& planted = GetParam();
  const std::string victim = drive_.File("victim");
  const std::vector<std::uint8_t> kept = testing::SmallBitmap();
  testing::WriteFileBytes(victim, kept);
  const std::string path = drive_.Zoka() + "/" + planted.name;
  if (planted.kind == PlantedCase::kLink) fs::create_symlink(victim, path);
  if (planted.kind == PlantedCase::kHardLink) fs::create_hard_link(victim, path);
  if (planted.kind == PlantedCase::kLinkToZero) fs::create_symlink("/dev/zero", path);
  if (planted.kind == PlantedCase::kPipe) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  ::alarm(20);  // a hang ends the test program instead of the run waiting for ever
  testing::RecordingView view;
  const bool picture = std::string(planted.name) == "xxxx.BMP";
  if (picture) {
    // The export's failure is reported; loading the picture back then ends the conversion.
    try {
      ProcessSpectrumFile(context_, view);
      ADD_FAILURE() << "the conversion went through " << planted.name;
    } catch (const EFOpenError& error) {
      EXPECT_EQ(error.Message(), "Cannot open file \"C:\\ZOKA\\xxxx.BMP\". Access is denied");
    }
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.front(), "On opening C:\\ZOKA\\xxxx.BMP File access denied ");
  } else {
    try {
      ProcessSpectrumFile(context_, view);
      ADD_FAILURE() << "the conversion went through " << planted.name;
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Code(), 5);
    }
  }
  ::alarm(0);
  EXPECT_EQ(ReadFileBytes(victim), kept);
  if (planted.kind == PlantedCase::kHardLink) {
    EXPECT_EQ(fs::hard_link_count(victim), 2u);
  } else {
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
  }
}

}  // namespace
}  // namespace quorvane::conversion
