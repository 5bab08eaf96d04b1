/*
 * Checks how a record file is recognised, read and turned into one line of JSON. Most tests build
 * a RecordFile in memory, pass it to RecordFileJson and parse the text again, so they judge values
 * and not layout. The later tests write real files and read them through ReadRecordFile, where the
 * size decides whether a file holds a measurement or a converted record. Values that cannot be
 * shown become null, while a file that cannot be read throws ReadError.
 */
#include "inspect/record_json.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <set>

#include "inspect/inspect_errors.h"
#include "inspect/record_file.h"
#include "inspect_fixtures.h"
#include "support/temp_drive.h"

namespace quorvane::inspect {
namespace {

// Holds the text encoding shared by the tests that produce JSON from a record.
class RecordJson : public ::testing::Test {
 protected:
  // Record texts are decoded from code page 1252, the one the C locale uses.
  // Record texts in code page 1252.
  const platform::TextEncoding western_{"C"};

  // Sets only the measurement, which is how a file without a converted part looks: `converted`
  // stays null.
  static RecordFile MeasurementFile(const testing::MeasurementRecordBuilder& builder) {
    RecordFile file;
    file.measurement = builder.Build();
    return file;
  }
};

// Compares one entry of a line list. Pass QJsonValue::Null for both numbers when the text is not a
// point; the text itself is still expected.
void ExpectLine(const QJsonValue& entry, const std::string& text, QJsonValue position,
                QJsonValue intensity) {
  const QJsonObject line = entry.toObject();
  EXPECT_EQ(Str(line["text"]), text);
  EXPECT_EQ(line["position"], position) << text;
  EXPECT_EQ(line["intensity"], intensity) << text;
}

TEST_F(RecordJson, AMeasurementShowsEveryFieldAsWritten) {
  // The quotes in the file name must be escaped on output, or the line would not parse.
  const QJsonObject json =
      ParseJson(RecordFileJson("dir/a \"b\".dat", MeasurementFile(SampleMeasurement()), western_));
  // Stops here if the text did not parse to an object with members, as the lookups below would
  // then report a string of misleading failures.
  ASSERT_FALSE(json.isEmpty());
  EXPECT_EQ(Str(json["file"]), "dir/a \"b\".dat");
  EXPECT_EQ(Str(json["kind"]), "measurement");
  EXPECT_EQ(json["x1"].toInt(), -3);
  EXPECT_EQ(json["x2"].toInt(), 640);
  EXPECT_EQ(json["y1"].toInt(), 7);
  EXPECT_EQ(json["y2"].toInt(), 480);
  EXPECT_EQ(json["L1"].toDouble(), 0.25);
  EXPECT_EQ(json["L2"].toDouble(), -1.5e-7);
  EXPECT_EQ(json["F1"].toDouble(), 1e20);
  EXPECT_EQ(json["F2"].toDouble(), 1);
  // JSON gives the picture's size in bytes.
  EXPECT_EQ(json["PictureSize"].toInt(), static_cast<int>(testing::SmallBitmap().size()));
  // The é is one byte in code page 1252 and must come out as Unicode.
  EXPECT_EQ(Str(json["CommaList"]), "caf\u00e9,2,,4");
  EXPECT_EQ(Str(json["ShortText1"]), "first");
  EXPECT_EQ(Str(json["ShortText2"]), "");
  EXPECT_EQ(Str(json["ShortText6"]), "quote \" and \\");
  EXPECT_EQ(json["Mode"].toInt(), 2);
  EXPECT_EQ(json["SubMode"].toInt(), 3);
  EXPECT_EQ(json["YesNoFlag"].toInt(), 1);
  EXPECT_EQ(json["LineCount"].toInt(), 4);
  const QJsonArray lines = json["Lines"].toArray();
  ASSERT_EQ(lines.size(), 4);
  ExpectLine(lines[0], "100 2", 100, 2);
  ExpectLine(lines[1], "200 8", 200, 8);
  ExpectLine(lines[2], "300 4", 300, 4);
  // With a decimal comma the line is no pair of numbers, so both values are null, but its text
  // stays visible.
  ExpectLine(lines[3], "12,5 7", QJsonValue::Null, QJsonValue::Null);
  EXPECT_TRUE(json["error"].isNull());
  // Fields of the converted part are left out of a measurement altogether, not shown as null.
  EXPECT_FALSE(json.contains("NormFactor"));
}

TEST_F(RecordJson, AConvertedRecordAddsStampsDatesFactorAndUnscaledLines) {
  const RecordFile file = SampleConvertedFile();

  const QJsonObject json = ParseJson(RecordFileJson("a.dat.vxq", file, western_));
  ASSERT_FALSE(json.isEmpty());
  EXPECT_EQ(Str(json["kind"]), "converted");
  EXPECT_EQ(json["x2"].toInt(), 640);
  EXPECT_EQ(Str(json["SystemName1"]), "Windows_NT");
  EXPECT_EQ(Str(json["SystemName3"]), "Windows_NT");
  EXPECT_EQ(Str(json["ComputerName1"]), "LAB-PC-1");
  EXPECT_EQ(Str(json["ComputerName2"]), "LAB-PC-2");
  EXPECT_EQ(Str(json["UserName3"]), "J\u00fcrgen");
  // The number is given as stored and once more as hexadecimal text, for readers who know ids in
  // that form.
  EXPECT_EQ(json["LanguageId"].toInt(), 0x0407);
  EXPECT_EQ(Str(json["language_id_hex"]), "0x0407");
  EXPECT_EQ(json["Date1"].toObject()["day"].toDouble(), 45'001);
  // Day 45,000 is 2023-03-15, so 45,001 is the day after; the 18th below is day 45,003.
  EXPECT_EQ(Str(json["Date1"].toObject()["iso"]), "2023-03-16");
  EXPECT_EQ(Str(json["Date3"].toObject()["iso"]), "2023-03-18");
  EXPECT_EQ(json["NormFactor"].toDouble(), 8);
  const QJsonArray lines = json["Lines"].toArray();
  ASSERT_EQ(lines.size(), 4);
  // Intensities in Lines are divided by NormFactor: 8 / 8 = 1. UnscaledLines keeps the 8.
  ExpectLine(lines[1], " 200.00  1.00000", 200, 1);
  const QJsonArray unscaled = json["UnscaledLines"].toArray();
  ASSERT_EQ(unscaled.size(), 4);
  ExpectLine(unscaled[1], "200 8", 200, 8);
  ExpectLine(unscaled[3], "12,5 7", QJsonValue::Null, QJsonValue::Null);
}

TEST_F(RecordJson, TheStoredLineCountIsShownAsIsButListsOnlyWhatTheRecordHolds) {
  const struct {
    std::int32_t count;
    // The count held to the range 0 to 10,000, the number of lines a record has room for.
    qsizetype listed;
  } cases[] = {{0, 0}, {-5, 0}, {2, 2}, {10'000, 10'000}, {10'001, 10'000}, {INT32_MAX, 10'000}};
  for (const auto& c : cases) {
    auto builder = SampleMeasurement();
    builder.LineCount(c.count);
    const QJsonObject json = ParseJson(RecordFileJson("x", MeasurementFile(builder), western_));
    // Read as a double, which holds every 32-bit integer exactly. The stored value is shown even
    // when it is negative or too large.
    EXPECT_EQ(json["LineCount"].toDouble(), c.count);
    const QJsonArray lines = json["Lines"].toArray();
    EXPECT_EQ(lines.size(), c.listed) << c.count;
    if (c.listed == 10'000) {
      // Index 3 is the fourth line, the last one the sample fills. Lines past it are empty texts
      // without numbers, yet are listed because the count says so.
      ExpectLine(lines[3], "12,5 7", QJsonValue::Null, QJsonValue::Null);
      ExpectLine(lines[9'999], "", QJsonValue::Null, QJsonValue::Null);
    }
  }
}

TEST_F(RecordJson, NumbersThatAreNotFiniteAreNullAndTheLineStaysValid) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  RecordFile file = SampleConvertedFile();
  // JSON has no way to write NaN or infinity, so a value placed in each part of the record must
  // turn into null.
  file.measurement->SetL1(kNaN);
  file.measurement->SetF2(-kInfinity);
  // A tab and a control character must be escaped, and must come back unchanged after parsing.
  file.measurement->SetShortText(2, "tab\there\x01");
  file.converted->SetNormFactor(kInfinity);
  file.converted->SetDate(2, kNaN);
  const std::string line = RecordFileJson("x", file, western_);
  // Each record is one line of output, so a raw newline would split it in two.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const QJsonObject json = ParseJson(line);
  ASSERT_FALSE(json.isEmpty()) << line;
  // jq '.F2 * 2' must never meet a string.
  for (const char* key : {"L1", "F2", "NormFactor"}) {
    EXPECT_TRUE(json[key].isNull()) << key << " in " << line;
  }
  // The date stays an object with both members, so a reader can look up `day` and `iso` without
  // testing for the object first.
  EXPECT_TRUE(json["Date2"].toObject()["day"].isNull());
  EXPECT_TRUE(json["Date2"].toObject()["iso"].isNull());
  // A neighbouring finite number is unaffected.
  EXPECT_EQ(json["L2"].toDouble(), -1.5e-7);
  EXPECT_EQ(Str(json["ShortText2"]), "tab\there\x01");
}

TEST_F(RecordJson, KeysAreTheRecordsFieldNamesOrLowerCaseWords) {
  // The 36 field names of the two record layouts. Any other key has to be lower-case words joined
  // by underscores, such as language_id_hex.
  const std::set<QString> record_fields = {"x1",
                                           "x2",
                                           "y1",
                                           "y2",
                                           "L1",
                                           "L2",
                                           "F1",
                                           "F2",
                                           "PictureSize",
                                           "CommaList",
                                           "ShortText1",
                                           "ShortText2",
                                           "ShortText3",
                                           "ShortText4",
                                           "ShortText5",
                                           "ShortText6",
                                           "Mode",
                                           "SubMode",
                                           "YesNoFlag",
                                           "LineCount",
                                           "Lines",
                                           "SystemName1",
                                           "ComputerName1",
                                           "UserName1",
                                           "SystemName2",
                                           "ComputerName2",
                                           "UserName2",
                                           "SystemName3",
                                           "ComputerName3",
                                           "UserName3",
                                           "LanguageId",
                                           "Date1",
                                           "Date2",
                                           "Date3",
                                           "NormFactor",
                                           "UnscaledLines"};
  const QRegularExpression lower_words("^[a-z]+(_[a-z]+)*$");
  // A lambda cannot name itself, so it gets itself as `self` in order to go down into nested
  // objects.
  const auto check = [&](const QJsonObject& object, auto& self) -> void {
    for (auto member = object.begin(); member != object.end(); ++member) {
      EXPECT_TRUE(record_fields.contains(member.key()) ||
                  lower_words.match(member.key()).hasMatch())
          << member.key().toStdString();
      if (member->isObject()) self(member->toObject(), self);
      // Looks at the first entry as a sample of its list. The test for an empty array comes first
      // because first() needs an element.
      if (member->isArray() && !member->toArray().isEmpty()) {
        self(member->toArray().first().toObject(), self);
      }
    }
  };
  const QJsonObject json = ParseJson(RecordFileJson("x", SampleConvertedFile(), western_));
  // 36 record fields plus 4 others. The walk below finds keys with wrong names but cannot notice a
  // missing one; this count does.
  ASSERT_EQ(json.size(), 40);  // every field of both layouts plus file, kind, error, hex id
  check(json, check);
}

TEST_F(RecordJson, AnUnreadableFileGivesAnObjectWithTheReason) {
  // Has the same `file`, `kind` and `error` members as a record's line, so a reader can tell the
  // two apart by whether `error` is null.
  const QJsonObject json = ParseJson(ErrorJson("short.dat", "Too short"));
  EXPECT_EQ(Str(json["file"]), "short.dat");
  EXPECT_TRUE(json["kind"].isNull());
  EXPECT_EQ(Str(json["error"]), "Too short");
}

TEST(RecordFileKind, TheSizeAloneTellsTheKind) {
  // A measurement needs at least 3,054,544 bytes, and longer files count as measurements too. The
  // one exception is exactly 3,564,928 bytes, a converted record; a single byte more or less makes
  // it a measurement again.
  const struct {
    std::uintmax_t size;
    std::optional<RecordKind> kind;
  } cases[] = {
      {0, std::nullopt},
      {3'054'543, std::nullopt},
      {3'054'544, RecordKind::kMeasurement},
      {3'054'545, RecordKind::kMeasurement},
      {3'564'927, RecordKind::kMeasurement},
      {3'564'928, RecordKind::kConverted},
      {3'564'929, RecordKind::kMeasurement},
      {2 * 3'054'544, RecordKind::kMeasurement},
  };
  for (const auto& c : cases) {
    // No kind means that the size is too small and KindForSize must throw.
    if (c.kind) {
      EXPECT_EQ(KindForSize(c.size), *c.kind) << c.size;
    } else {
      EXPECT_THROW(KindForSize(c.size), ReadError) << c.size;
    }
  }
}

TEST(RecordFileKind, AMeasurementFileYieldsItsFirstRecordOnly) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  const std::string path = drive.File("two.dat");
  auto first = SampleMeasurement().FileBytes();
  auto second = SampleMeasurement().Lines({"1 1"}).FileBytes();
  first.insert(first.end(), second.begin(), second.end());
  testing::WriteFileBytes(path, first);
  const RecordFile file = ReadRecordFile(path);
  EXPECT_EQ(file.kind, RecordKind::kMeasurement);
  EXPECT_EQ(file.measurement->LineCount(), 4);
  EXPECT_EQ(file.measurement->Line(1), "100 2");
  // Null tells callers that there is no converted part; check it, or the kind, before using the
  // pointer.
  EXPECT_EQ(file.converted, nullptr);
}

TEST(RecordFileKind, AConvertedFileReadsBackBothParts) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  const std::string path = drive.File("a.vxq");
  testing::WriteFileBytes(path, BytesOf(*SampleConverted()));
  const RecordFile file = ReadRecordFile(path);
  ASSERT_EQ(file.kind, RecordKind::kConverted);
  ASSERT_NE(file.converted, nullptr);
  EXPECT_EQ(file.measurement->Line(1), " 100.00  0.25000");
  EXPECT_EQ(file.converted->UnscaledLine(1), "100 2");
  EXPECT_EQ(file.converted->NormFactor(), 8);
}

TEST(RecordFileKind, FilesThatCannotBeReadThrowWithTheReason) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  EXPECT_THROW(ReadRecordFile(drive.File("missing.dat")), ReadError);
  // A folder exists but cannot be read as a file, and must give the same kind of error as a
  // missing path.
  EXPECT_THROW(ReadRecordFile(drive.Root()), ReadError);
  const std::string short_file = drive.File("short.dat");
  // Writes the first 3,054,543 bytes, one fewer than a measurement needs.
  SampleMeasurement().WriteTo(short_file, 0, 3'054'543);
  try {
    ReadRecordFile(short_file);
    ADD_FAILURE() << "a file one byte short was read";
  } catch (const ReadError& error) {
    // The message must give the file's actual size, in plain digits without separators.
    EXPECT_NE(std::string(error.what()).find("3054543"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace quorvane::inspect
