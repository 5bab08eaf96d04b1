/*
 * Writes measurement records to a temporary drive, runs LoadAndDisplay on them, and checks the
 * fields, messages and pictures a recording view collects, the exported xxxx.BMP and the state
 * left in the context. The source path travels in the conversion state, so it must be assigned
 * before the call. The picture is first exported to disk and then loaded from there, which is why
 * a bad picture raises when its file already exists. A source that cannot be opened or is too
 * short gives a message and a false result instead. The last stage up, ConvertChosenFile, is
 * tested for the path it refuses before any loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "conversion/process_spectrum_file.h"
#include "picture/picture_errors.h"
#include "picture/resave_bitmap.h"
#include "platform/errors.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::conversion {
namespace {

using testing::MeasurementRecordBuilder;
using testing::ReadFileBytes;
using testing::RecordingView;
using testing::TempDrive;

class LoadAndDisplayTest : public ::testing::Test {
 protected:
  // Writes source_ anew on each call, so one test can load several records in turn. The context
  // and view are kept between calls: messages and pictures add up, and state from an earlier load
  // is still there.
  bool Load(const MeasurementRecordBuilder& builder, std::size_t trailing = 0, long cut_to = -1) {
    builder.WriteTo(source_, trailing, cut_to);
    return LoadFile(source_);
  }
  bool LoadFile(const std::string& path) {
    context_.State().SourcePath.Assign(path);
    return LoadAndDisplay(context_, view_);
  }

  // The order of these members matters: context_ and source_ are initialised from drive_, so the
  // drive must be declared, and thus built, before them.
  TempDrive drive_;
  ConversionContext context_ = testing::TestContext(drive_.Root());
  std::string source_ = drive_.File("sample.dat");
  RecordingView view_;
};

TEST_F(LoadAndDisplayTest, ShowsTheParametersAndTextsOfTheRecord) {
  MeasurementRecordBuilder builder;
  // The four coordinates go in as x1, x2, y1, y2, not as pairs: 10, -20, 30, 40 is shown as x1=10
  // y1=30 and x2=-20 y2=40. The distinct values would reveal a swap.
  builder.Parameters(10, -20, 30, 40, 0.5, 2, 1e20)
      .F2(1.5)
      .CommaList("1,2")
      .Mode(2, 3)
      .YesNoFlag(0)
      .ShortText(3, "three")
      .ShortText(4, "four")
      .ShortText(5, "five")
      .ShortText(6, "six")
      .Lines({"100 2", "200 8", "300 4"});
  ASSERT_TRUE(Load(builder));

  EXPECT_EQ(view_.Field("StaticText1"), source_);
  EXPECT_EQ(view_.Field("StaticText4"), "x1=10  y1=30");
  EXPECT_EQ(view_.Field("StaticText5"), "x2=-20  y2=40");
  EXPECT_EQ(view_.Field("StaticText6"), "F1=1E20  F2=1.5");
  EXPECT_EQ(view_.Field("StaticText7"), "L1=0.5  L2=2");
  for (const char* field : {"Edit2", "Edit3", "Edit4"}) EXPECT_EQ(view_.Field(field), "0.0");
  EXPECT_EQ(view_.Field("Edit1"), "1");
  EXPECT_EQ(view_.Field("Edit5"), "2");
  EXPECT_EQ(view_.Field("Edit6"), "2");
  EXPECT_EQ(view_.Field("Edit7"), "2");
  EXPECT_EQ(view_.Field("Label1"), "2/3");
  EXPECT_EQ(view_.Field("Edit12"), "1.5");
  EXPECT_EQ(view_.Field("Edit13"), "0");
  EXPECT_EQ(view_.Field("Edit14"), "three");
  EXPECT_EQ(view_.Field("Edit17"), "six");
  EXPECT_EQ(view_.Field("StaticText8"), "  OXI");
  EXPECT_EQ(view_.Field("StaticText9"), "  3");
  EXPECT_TRUE(view_.messages.empty());
  // The record's F2 must also reach the working parameters, not just the display, because the
  // normalisation reads it from there.
  EXPECT_EQ(context_.State().Parameters.F2, 1.5);
  // The record holds no picture: an empty one is shown.
  ASSERT_EQ(view_.pictures.size(), 1u);
  EXPECT_TRUE(view_.pictures[0].empty());
}

// One record's mode and sub-mode with the three field texts they must lead to. The name becomes
// part of the test's name, so it may hold only letters and digits and must be unique.
struct ModeCase {
  const char* name;
  std::uint8_t mode, sub_mode;
  const char *label1, *edit12, *edit13;
};

class ModeFields : public LoadAndDisplayTest, public ::testing::WithParamInterface<ModeCase> {};

// "<unset>" marks a field the loading leaves as it was.
TEST_P(ModeFields, FollowModeAndSubMode) {
  const ModeCase& c = GetParam();
  MeasurementRecordBuilder builder;
  // F2 and the two short texts get values that cannot be confused, so the text found in Edit12 or
  // Edit13 tells which of them it came from: 1.5 is F2, first and second are the short texts.
  builder.Mode(c.mode, c.sub_mode).F2(1.5).ShortText(1, "first").ShortText(2, "second");
  ASSERT_TRUE(Load(builder));
  EXPECT_EQ(view_.Field("Label1"), c.label1);
  EXPECT_EQ(view_.Field("Edit12"), c.edit12);
  EXPECT_EQ(view_.Field("Edit13"), c.edit13);
}

// Modes 0 and 2 fill Label1 as mode/sub-mode, and the sub-mode then decides Edit12: 2 and 3 give
// F2, 4 gives 1, and 7 leaves it alone. Mode 1 shows the short texts and no label, and modes 5 and
// 255 touch none of the three fields.
INSTANTIATE_TEST_SUITE_P(Modes, ModeFields,
                         ::testing::Values(ModeCase{"Mode2Sub3", 2, 3, "2/3", "1.5", "0"},
                                           ModeCase{"Mode0Sub2", 0, 2, "0/2", "1.5", "0"},
                                           ModeCase{"Mode0Sub4", 0, 4, "0/4", "1", "0"},
                                           ModeCase{"Mode0Sub7", 0, 7, "0/7", "<unset>", "0"},
                                           ModeCase{"Mode1", 1, 9, "<unset>", "first", "second"},
                                           ModeCase{"Mode5", 5, 3, "<unset>", "<unset>", "<unset>"},
                                           ModeCase{"Mode255", 255, 255, "<unset>", "<unset>",
                                                    "<unset>"}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(LoadAndDisplayTest, YesNoFlagAndEmptyCommaList) {
  // The flag is a byte, and 255 must read as yes just as 1 does: a test for equality with 1 would
  // fail here. The blanks in front are part of the expected text, two before OXI and one before
  // NAI.
  for (const auto& [flag, text] : std::vector<std::pair<std::uint8_t, std::string>>{
           {0, "  OXI"}, {1, " NAI"}, {255, " NAI"}}) {
    MeasurementRecordBuilder builder;
    builder.YesNoFlag(flag).CommaList("");
    ASSERT_TRUE(Load(builder));
    EXPECT_EQ(view_.Field("StaticText8"), text);
    EXPECT_EQ(view_.Field("Edit1"), "");
    EXPECT_EQ(view_.Field("Edit5"), "0.0");
    EXPECT_EQ(view_.Field("Edit7"), "0.0");
  }
}

TEST_F(LoadAndDisplayTest, TextsAreDecodedFromTheAnsiCodePage) {
  // The locale selects the code page, so the context is replaced before the load. Under Greek the
  // bytes CD C1 C9 are ΝΑΙ, while a Western European code page would make them ÍÁÉ.
  context_ = testing::TestContext(drive_.Root(), "el_GR.UTF-8");
  MeasurementRecordBuilder builder;
  builder.ShortText(3, "\xCD\xC1\xC9").CommaList("\xE1,2");
  ASSERT_TRUE(Load(builder));
  EXPECT_EQ(view_.Field("Edit14"), "ΝΑΙ");
  EXPECT_EQ(view_.Field("Edit1"), "α");
}

TEST_F(LoadAndDisplayTest, ReadsTheFirstRecordOfALongerFile) {
  MeasurementRecordBuilder builder;
  builder.LineCount(42);
  ASSERT_TRUE(Load(builder, /*trailing=*/1000));
  EXPECT_EQ(view_.Field("StaticText9"), "  42");
  EXPECT_TRUE(view_.messages.empty());
}

TEST_F(LoadAndDisplayTest, ExportsThePictureBytesUnchanged) {
  // A bitmap as the round trip writes it saves back to the same bytes.
  std::vector<std::uint8_t> bitmap;
  picture::ResavedBitmap(testing::SmallBitmap(5, 2), testing::TestPictureDecoding(), bitmap);
  MeasurementRecordBuilder builder;
  builder.Picture(bitmap);
  ASSERT_TRUE(Load(builder));
  EXPECT_EQ(ReadFileBytes(drive_.Zoka() + "/xxxx.BMP"), bitmap);
  ASSERT_EQ(view_.pictures.size(), 1u);
  EXPECT_EQ(view_.pictures[0], bitmap);
}

// The conversion itself loads the exported picture, checks it and saves it back, so a
// picture that is not a valid bitmap ends the conversion whatever shows it.
TEST_F(LoadAndDisplayTest, APictureThatIsNotABitmapEndsTheConversion) {
  std::vector<std::uint8_t> bitmap = testing::SmallBitmap(5, 2);
  // A bitmap starts with the letters BM; changing the first one spoils the signature and leaves
  // the size and all other bytes as they were.
  bitmap[0] = 'X';
  MeasurementRecordBuilder builder;
  builder.Picture(bitmap).LineCount(3);
  try {
    Load(builder);
    FAIL() << "the picture was taken";
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.Message(), "Bitmap image is not valid");
  }
  EXPECT_TRUE(view_.pictures.empty());
  // The export copies the bytes without judging them, so the spoiled picture is on disk although
  // loading it raised.
  EXPECT_EQ(ReadFileBytes(drive_.Zoka() + "/xxxx.BMP"), bitmap);
}

TEST_F(LoadAndDisplayTest, PictureSizeOutsideTheFieldNeverReadsOutsideIt) {
  // The stored size is held between 0 and the field's 1,989,806 bytes: -5 becomes 0, and 2,000,000
  // becomes 1,989,806. The largest 32-bit value is there to catch arithmetic that would overflow
  // before the limit is applied.
  for (const auto& [size, expected] :
       std::vector<std::pair<std::int32_t, std::size_t>>{{-5, 0},
                                                         {0, 0},
                                                         {1'989'806, 1'989'806},
                                                         {2'000'000, 1'989'806},
                                                         {2147483647, 1'989'806}}) {
    MeasurementRecordBuilder builder;
    builder.PictureSize(size);
    // The field's zero bytes are no bitmap; only an empty picture loads.
    if (expected == 0) {
      EXPECT_TRUE(Load(builder));
    } else {
      EXPECT_THROW(Load(builder), EInvalidGraphic);
    }
    // Checked after both outcomes, since the file is written before the picture is loaded and its
    // length shows how many bytes were taken from the field.
    EXPECT_EQ(std::filesystem::file_size(drive_.Zoka() + "/xxxx.BMP"), expected) << size;
  }
}

TEST_F(LoadAndDisplayTest, AShortFileIsTooOldAndEndsTheConversion) {
  MeasurementRecordBuilder first;
  first.LineCount(7).Mode(2, 4);
  ASSERT_TRUE(Load(first));
  // A second view keeps the first load's fields and pictures out of the checks; Load would have
  // used view_, hence the steps by hand.
  RecordingView second_view;
  MeasurementRecordBuilder second;
  second.LineCount(99);
  second.WriteTo(source_, 0, 3'054'543);
  context_.State().SourcePath.Assign(source_);
  EXPECT_FALSE(LoadAndDisplay(context_, second_view));
  EXPECT_EQ(second_view.messages, std::vector<std::string>{"Too old file"});
  EXPECT_TRUE(second_view.fields.empty());
  EXPECT_TRUE(second_view.pictures.empty());
  // The short file must not replace the record already held: the count is still the 7 of the first
  // load, not 99.
  EXPECT_EQ(context_.State().SourceRecord.LineCount(), 7);
}

TEST_F(LoadAndDisplayTest, AFileThatCannotBeOpenedShowsFileNotOpenAndEndsTheConversion) {
  EXPECT_FALSE(LoadFile(drive_.File("absent.dat")));
  // The failure to open does not stop at its first message, so the same text arrives three times,
  // unlike the single message for a short file.
  EXPECT_EQ(view_.messages,
            (std::vector<std::string>{"File not open", "File not open", "File not open"}));
  EXPECT_TRUE(view_.fields.empty());
  EXPECT_TRUE(view_.pictures.empty());
  EXPECT_FALSE(std::filesystem::exists(drive_.Zoka() + "/xxxx.BMP"));
}

TEST_F(LoadAndDisplayTest, AReadOnlySourceConvertsNormally) {
  MeasurementRecordBuilder builder;
  builder.LineCount(3);
  builder.WriteTo(source_);
  // Replaces all permissions with reading by the owner, so an open that insists on write access
  // fails. LoadFile is used below because Load would try to write the file again.
  std::filesystem::permissions(source_, std::filesystem::perms::owner_read);
  EXPECT_TRUE(LoadFile(source_));
  EXPECT_TRUE(view_.messages.empty());
}

// Each step of the export reports its failure and the conversion goes on, until loading the
// picture that was never written raises.
TEST(LoadAndDisplayWithoutZoka, ReportsEachExportStepThenCannotOpenThePicture) {
  // A drive without its folders, which the fixture cannot offer, makes the export's open fail with
  // a missing path. Reading and closing then each report a file that is not open.
  TempDrive drive(TempDrive::Folders::kNone);
  ConversionContext context = testing::TestContext(drive.Root());
  MeasurementRecordBuilder builder;
  builder.WriteTo(drive.File("s.dat"));
  context.State().SourcePath.Assign(drive.File("s.dat"));
  RecordingView view;
  try {
    LoadAndDisplay(context, view);
    FAIL() << "the missing picture was not noticed";
  } catch (const EFOpenError& error) {
    EXPECT_EQ(error.Message(),
              "Cannot open file \"C:\\ZOKA\\xxxx.BMP\". The system cannot find the path specified");
  }
  EXPECT_EQ(view.messages,
            (std::vector<std::string>{"On opening C:\\ZOKA\\xxxx.BMP Path not found",
                                      "On reading C:\\ZOKA\\xxxx.BMP File not open",
                                      "On closing C:\\ZOKA\\xxxx.BMP File not open"}));
  EXPECT_TRUE(view.pictures.empty());
}

TEST(ConvertChosenFile, RefusesAPathLongerThan255Bytes) {
  TempDrive drive;
  ConversionContext context = testing::TestContext(drive.Root());
  RecordingView view;
  // A file that exists: a missing one is refused for being missing.
  const std::string path = drive.File(std::string(250, 'a'));
  ASSERT_GT(path.size(), 255u);
  MeasurementRecordBuilder().WriteTo(path);
  const ConversionOutcome outcome = ConvertChosenFile(context, view, path);
  EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::kFailed);
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.error, std::nullopt);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("longer than 255"), std::string::npos);
  // The path is refused before it is stored, so no shortened form of it stays behind in the state.
  EXPECT_EQ(context.State().SourcePath.Text(), "");
}

TEST_F(LoadAndDisplayTest, HostileRecordsNeverCrash) {
  // Random bytes in every field: lengths above capacity, odd sizes, NaNs.
  std::uint32_t seed = 12345;
  for (int round = 0; round < 6; ++round) {
    MeasurementRecordBuilder builder;
    for (auto& byte : builder.Record().Bytes()) {
      // The fixed seed gives the same records on every run, and since it is not reset between
      // rounds each round goes on with new bytes. Unsigned arithmetic wraps at 2^32, and the top
      // byte is taken because the low bits of such a generator repeat quickly. The first step
      // turns 12345 into 87,628,868, whose top byte is 5.
      seed = seed * 1664525u + 1013904223u;
      byte = static_cast<std::uint8_t>(seed >> 24);
    }
    RecordingView view;
    builder.WriteTo(source_);
    context_.State().SourcePath.Assign(source_);
    // The picture field's random bytes are no bitmap (unless the size leaves it empty):
    // that, and nothing worse, may end the conversion.
    try {
      EXPECT_TRUE(LoadAndDisplay(context_, view));
    } catch (const EInvalidGraphic&) {
      EXPECT_TRUE(view.pictures.empty());
    }
    // The path is shown before the picture can raise, so it must be present whichever way the
    // round ended.
    EXPECT_EQ(view.fields.count("StaticText1"), 1u);
    EXPECT_LE(std::filesystem::file_size(drive_.Zoka() + "/xxxx.BMP"), 1'989'806u);
  }
}

}  // namespace
}  // namespace quorvane::conversion
