#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::conversion {
namespace {

using testing::MeasurementRecordBuilder;
using testing::RecordingView;
using testing::TempDrive;

// A view that shows no texts, as the command-line tool's without its JSON report: every text
// that still reaches it is recorded, so that a test can see none does.
class ViewWithoutTexts : public RecordingView {
 public:
  bool ShowsTexts() const override { return false; }
};

struct Converted {
  std::vector<std::uint8_t> record;
  std::vector<std::string> messages;
  std::size_t texts = 0;
  double norm_factor = 0;
};

// Converts the files of `builders` one after the other in one context, as a batch does.
template <typename View>
std::vector<Converted> ConvertAll(const std::vector<MeasurementRecordBuilder>& builders,
                                  const std::string& locale) {
  TempDrive drive;
  ConversionContext context = testing::TestContext(drive.Root(), locale);
  context.SetClock([] { return std::time_t{1'700'000'000}; });
  std::vector<Converted> results;
  for (std::size_t i = 0; i < builders.size(); ++i) {
    std::string name = std::to_string(i);
    name += ".dat";
    const std::string source = drive.File(name);
    builders[i].WriteTo(source);
    View view;
    const ConversionOutcome outcome = ConvertChosenFile(context, view, source);
    EXPECT_TRUE(outcome.Completed()) << "file " << i;
    const auto bytes = context.State().ConvertedRecord.Bytes();
    results.push_back({{bytes.begin(), bytes.end()},
                       view.messages,
                       view.writes.size(),
                       context.State().NormFactor});
  }
  return results;
}

// What a conversion saves and says does not depend on whether its view shows texts: the texts
// it spares (the parameters with the locale's decimal separator, the date) feed nothing else.
TEST(ViewWithoutTexts, GetsTheSameRecordsAndMessagesAndNoText) {
  std::vector<MeasurementRecordBuilder> builders(4);
  builders[0]
      .Lines({"100.5 2", "200 8.25", "300 4"})
      .F2(1.5)
      .Mode(2, 3)
      .Parameters(1, 2, 3, 4, 0.25, 2, 3.5);
  builders[1].Lines({"1 1", "2 3"}).Mode(0, 2).F2(-7.125).CommaList("a,b,c,d");
  builders[2].Lines({"5 0.5"}).F2(2).Mode(1, 0).ShortText(1, "first").ShortText(2, "second");
  builders[3].Lines({"10 2", "20 4", "30 8"}).F2(0.5).Mode(2, 4).YesNoFlag(1);
  for (const std::string locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    const std::vector<Converted> shown = ConvertAll<RecordingView>(builders, locale);
    const std::vector<Converted> unshown = ConvertAll<ViewWithoutTexts>(builders, locale);
    ASSERT_EQ(shown.size(), unshown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GT(shown[i].texts, 0u);
      EXPECT_EQ(unshown[i].texts, 0u);
      EXPECT_TRUE(shown[i].record == unshown[i].record);
      EXPECT_EQ(shown[i].messages, unshown[i].messages);
      EXPECT_EQ(shown[i].norm_factor, unshown[i].norm_factor);
    }
  }
}

// A new context's records are zero; the first record of a run is read straight into the
// source record, and a later one that is too short leaves the one before it whole.
TEST(ContextRecords, StartZeroAndKeepTheLastRecordReadWhole) {
  TempDrive drive;
  ConversionContext context = testing::TestContext(drive.Root());
  const auto zero = [](auto bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
  };
  EXPECT_TRUE(zero(context.State().SourceRecord.Bytes()));
  EXPECT_TRUE(zero(context.State().ConvertedRecord.Bytes()));
  EXPECT_TRUE(zero(context.Buffers().record->Bytes()));

  MeasurementRecordBuilder first;
  first.Lines({"1 2", "3 4"}).F2(1).Mode(2, 4).CommaList("x,y");
  const std::string source = drive.File("first.dat");
  first.WriteTo(source);
  RecordingView view;
  ASSERT_TRUE(ConvertChosenFile(context, view, source).Completed());
  const auto read = context.State().SourceRecord.Bytes();
  const std::vector<std::uint8_t> after_first(read.begin(), read.end());
  EXPECT_EQ(context.State().SourceRecord.CommaList(), "x,y");

  MeasurementRecordBuilder short_one;
  short_one.Lines({"9 9"}).CommaList("short");
  short_one.WriteTo(drive.File("short.dat"), 0, 3'054'000);
  RecordingView short_view;
  EXPECT_FALSE(ConvertChosenFile(context, short_view, drive.File("short.dat")).Completed());
  EXPECT_TRUE(std::equal(read.begin(), read.end(), after_first.begin()));
}

}  // namespace
}  // namespace quorvane::conversion
