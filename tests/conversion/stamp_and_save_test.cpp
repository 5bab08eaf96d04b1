#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conversion/arithmetic_errors.h"
#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/save_converted_file.h"
#include "environment/environ.h"
#include "platform/errors.h"
#include "platform/locale/local_date.h"
#include "platform/locale/system_language.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/scoped_environment_variable.h"
#include "support/scoped_snapshot.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::conversion {
namespace {

using Name = records::TConvertedRecord::Name;
using testing::MeasurementRecordBuilder;
using testing::ReadFileBytes;
using testing::RecordingView;
using testing::TempDrive;

using ScopedEnvironment = testing::ScopedSnapshot;

// The length is given because the text holds NUL bytes, at which a constructor taking only the
// pointer would stop: 14 bytes for the user entry, 22 for the computer, 14 for the system and 1
// that ends the block make 51.
const std::string kLabBlock =
    std::string("USERNAME=anna\0COMPUTERNAME=LAB-PC-7\0OS=Windows_NT\0\0", 51);

class StampAndSaveTest : public ::testing::Test {
 protected:
  // The run's context, made at its first use, after the test has put its environment snapshot
  // in place: the names are taken from the snapshot when the context is made.
  ConversionContext& Context() {
    if (!context_) {
      context_.emplace(
          testing::TestContext(drive_.Root(), "de_DE.UTF-8", environment::Environment));
    }
    return *context_;
  }

  void Convert(const MeasurementRecordBuilder& builder, const std::string& path) {
    builder.WriteTo(path);
    ConvertChosenFile(Context(), view_, path);
  }

  static MeasurementRecordBuilder ThreeLines() {
    MeasurementRecordBuilder builder;
    builder.Lines({"100 2", "200 8", "300 4"}).F2(1);
    return builder;
  }

  TempDrive drive_;
  RecordingView view_;
  // Empty until Context() is first called, and destroyed before the drive, which is declared
  // earlier.
  std::optional<ConversionContext> context_;
};

TEST_F(StampAndSaveTest, StampsNamesLanguageAndDatesAndSavesTheRecord) {
  ScopedEnvironment environment(kLabBlock);
  const std::string source = drive_.File("s1.dat");
  // The conversion may run across midnight: its date is the day before or the day after.
  const double day_before = platform::TodayAsDayNumber();
  Convert(ThreeLines(), source);
  const double day_after = platform::TodayAsDayNumber();
  ASSERT_TRUE(SaveConvertedFile(Context(), view_));
  EXPECT_EQ(view_.messages.back(), "Saved in the same directory");

  const auto bytes = ReadFileBytes(source + ".vxq");
  ASSERT_EQ(bytes.size(), 3'564'928u);
  auto saved = std::make_unique<records::TConvertedRecord>();
  std::copy(bytes.begin(), bytes.end(), saved->Bytes().begin());
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    EXPECT_EQ(saved->StampedName(Name::kSystem, copy), "Windows_NT");
    EXPECT_EQ(saved->StampedName(Name::kComputer, copy), "LAB-PC-7");
    EXPECT_EQ(saved->StampedName(Name::kUser, copy), "anna");
    EXPECT_TRUE(saved->Date(copy) == day_before || saved->Date(copy) == day_after)
        << saved->Date(copy);
    EXPECT_EQ(saved->Date(copy), saved->Date(1));
  }
  // The system's language: Windows gives its own, elsewhere it comes from the locale (0x0407).
  EXPECT_EQ(saved->LanguageId(), platform::SystemDefaultLanguageId("de_DE.UTF-8"));
  EXPECT_EQ(saved->NormFactor(), 8.0);
  for (std::uint8_t byte : saved->Reserved49()) EXPECT_EQ(byte, 0);
  for (std::uint8_t byte : saved->Reserved12()) EXPECT_EQ(byte, 0);
  for (std::uint8_t byte : saved->NormReserved()) EXPECT_EQ(byte, 0);
  EXPECT_EQ(saved->UnscaledLine(2), "200 8");

  // On the heap: a record is larger than a Windows thread's stack.
  auto measurement = std::make_unique<records::TMeasurementRecord>();
  std::copy_n(bytes.begin(), measurement->Bytes().size(), measurement->Bytes().begin());
  EXPECT_EQ(measurement->Line(2), " 200.00  1.00000");
  EXPECT_EQ(measurement->F2(), 1.0);
  EXPECT_EQ(view_.Field("Label2"), "Today is  " + platform::ShortDateText(saved->Date(1), "de_DE"));
}

// A conversion running across midnight stamps one day: the clock is read once, and its day
// goes into all three dates and Label2.
TEST_F(StampAndSaveTest, AConversionAcrossMidnightStampsOneDayEverywhere) {
  {
    const testing::ScopedEnvironmentVariable utc("TZ", "UTC");
    ::tzset();
    // 2024-02-29 23:59:59 UTC, and every later reading a second further, on 1 March.
    std::time_t now = 1709251199;
    int readings = 0;
    Context().SetClock([&] {
      ++readings;
      return now++;
    });
    Convert(ThreeLines(), drive_.File("s1.dat"));
    EXPECT_EQ(readings, 1);
  }
  ::tzset();
  const records::TConvertedRecord& converted = Context().State().ConvertedRecord;
  for (std::size_t copy = 1; copy <= 3; ++copy) EXPECT_EQ(converted.Date(copy), 45351) << copy;
  // 45351 is 29 February 2024, the day of the first reading.
  EXPECT_EQ(view_.Field("Label2"), "Today is  " + platform::ShortDateText(45351, "de_DE"));
}

TEST_F(StampAndSaveTest, LongNamesAreCutTo30) {
  // The first NUL ends the entry and the second ends the block.
  ScopedEnvironment environment(std::string("USERNAME=") + std::string(40, 'u') + '\0' + '\0');
  Convert(ThreeLines(), drive_.File("s.dat"));
  const auto& converted = Context().State().ConvertedRecord;
  EXPECT_EQ(converted.StampedName(Name::kUser, 2), std::string(30, 'u'));
}

TEST_F(StampAndSaveTest, SavingTwiceReplacesTheFirstFile) {
  ScopedEnvironment environment(kLabBlock);
  const std::string source = drive_.File("twice.dat");
  Convert(ThreeLines(), source);
  ASSERT_TRUE(SaveConvertedFile(Context(), view_));
  // With three bytes put in place of the saved file, the size below proves that the second save
  // wrote the whole record again.
  testing::WriteFileBytes(source + ".vxq", {1, 2, 3});
  ASSERT_TRUE(SaveConvertedFile(Context(), view_));
  EXPECT_EQ(std::filesystem::file_size(source + ".vxq"), 3'564'928u);
  EXPECT_EQ(view_.messages, (std::vector<std::string>{"Saved in the same directory",
                                                      "Saved in the same directory"}));
}

TEST_F(StampAndSaveTest, NothingIsSavedBeforeAnyConversion) {
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(drive_.Root());
  EXPECT_FALSE(SaveConvertedFile(Context(), view_));
  EXPECT_FALSE(std::filesystem::exists(drive_.File(".vxq")));
  std::filesystem::current_path(cwd);
  EXPECT_EQ(view_.messages,
            std::vector<std::string>{"Nothing to save: no measurement file has been converted."});
}

TEST_F(StampAndSaveTest, NothingIsSavedAfterAConversionThatDidNotComplete) {
  ScopedEnvironment environment(kLabBlock);
  Convert(ThreeLines(), drive_.File("good.dat"));
  // Too short: no record, so the good file's record must not be saved under this name.
  MeasurementRecordBuilder().WriteTo(drive_.File("short.dat"), 0, 100);
  EXPECT_EQ(ConvertChosenFile(Context(), view_, drive_.File("short.dat")).error, std::nullopt);
  EXPECT_FALSE(SaveConvertedFile(Context(), view_));
  // A raised error (F2 = 0) ends the conversion before its stamps.
  MeasurementRecordBuilder zero = ThreeLines();
  zero.F2(0);
  zero.WriteTo(drive_.File("zero.dat"));
  const ConversionOutcome outcome = ConvertChosenFile(Context(), view_, drive_.File("zero.dat"));
  EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::kFailed);
  EXPECT_EQ(outcome.error, std::optional<std::string>(EZeroDivide().Message()));
  EXPECT_FALSE(SaveConvertedFile(Context(), view_));
  EXPECT_FALSE(std::filesystem::exists(drive_.File("short.dat.vxq")));
  EXPECT_FALSE(std::filesystem::exists(drive_.File("zero.dat.vxq")));
}

TEST_F(StampAndSaveTest, AFailedSaveRaisesAndKeepsTheEarlierFile) {
  ScopedEnvironment environment(kLabBlock);
  const std::string source = drive_.File("kept.dat");
  Convert(ThreeLines(), source);
  // A folder of the target's name is not replaced by a file.
  std::filesystem::create_directory(source + ".vxq");
  try {
    SaveConvertedFile(Context(), view_);
    FAIL() << "the save did not raise";
  } catch (const ENotRegularFile& error) {
    EXPECT_EQ(error.Message(), "Not saved: \"" + source +
                                   ".vxq\" is not a regular file (it is a link, a folder, a pipe "
                                   "or a device) and was left as it is");
  }
  EXPECT_TRUE(std::filesystem::is_directory(source + ".vxq"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_.Root()),
                          std::filesystem::directory_iterator()),
            3);  // ZOKA, the source and the folder: no temporary file left
  EXPECT_NE(view_.messages.empty() ? "" : view_.messages.back(), "Saved in the same directory");
}

TEST_F(StampAndSaveTest, TheSourceFolderMissingAtSaveTimeRaisesInvalidFilename) {
  ScopedEnvironment environment(kLabBlock);
  const std::string folder = drive_.File("gone");
  std::filesystem::create_directory(folder);
  Convert(ThreeLines(), folder + "/s.dat");
  // The converted record is already in memory, so the missing folder matters only when the target
  // is created.
  std::filesystem::remove_all(folder);
  try {
    SaveConvertedFile(Context(), view_);
    FAIL() << "the save did not raise";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "Invalid filename");
  }
}

}  // namespace
}  // namespace quorvane::conversion
