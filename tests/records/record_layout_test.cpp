/*
 * Checks two record types against fixed byte positions. Each test fills a record through its
 * setters and then looks at the raw bytes, so a shifted field shows up even where setter and
 * getter agree with each other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "records/converted_record.h"
#include "records/measurement_record.h"

namespace quorvane::records {
namespace {

// Every field lands at the byte offset the file format fixes, little-endian.
TEST(MeasurementRecord, FieldsAreStoredAtTheirOffsets) {
  auto record = std::make_unique<TMeasurementRecord>();
  record->SetCommaList("1,2");
  record->SetPictureSize(0x01020304);
  record->SetX1(-2);
  record->SetF2(1.5);
  record->SetShortText(6, "six");
  record->SetMode(2);
  record->SetSubMode(3);
  record->SetYesNoFlag(255);
  record->SetLineCount(10'000);
  record->SetLine(1, "100 2");
  record->SetLine(10'000, "last");

  const auto bytes = record->Bytes();
  EXPECT_EQ(bytes[554'288], 3);
  EXPECT_EQ(bytes[554'289], '1');
  EXPECT_EQ(bytes[554'492], 0x04);
  EXPECT_EQ(bytes[554'495], 0x01);
  // -2 is 0xFFFFFFFE in two's complement, so its lowest byte, 0xFE, comes first.
  EXPECT_EQ(bytes[554'496], 0xFE);
  EXPECT_EQ(bytes[554'499], 0xFF);
  // 1.5 is 0x3FF8000000000000.
  EXPECT_EQ(bytes[554'543], 0x3F);
  EXPECT_EQ(bytes[554'542], 0xF8);
  EXPECT_EQ(bytes[2'544'350 + 5 * 31], 3);
  EXPECT_EQ(bytes[2'544'536], 2);
  EXPECT_EQ(bytes[2'544'537], 3);
  EXPECT_EQ(bytes[2'544'538], 255);
  EXPECT_EQ(bytes[2'544'540], 0x10);
  EXPECT_EQ(bytes[2'544'541], 0x27);
  EXPECT_EQ(bytes[2'544'544], 5);
  EXPECT_EQ(bytes[2'544'544 + 51 * 9'999], 4);
  EXPECT_EQ(bytes[3'054'543], 0);
  // This is exactly the gap between F2's last byte, 554'543, and the first short text at
  // 2'544'350.
  EXPECT_EQ(record->PictureData().size(), 1'989'806u);
  EXPECT_THROW(record->Line(10'001), std::out_of_range);
  EXPECT_THROW(record->Line(0), std::out_of_range);
}

TEST(ConvertedRecord, StampsAreStoredAtTheirOffsets) {
  auto record = std::make_unique<TConvertedRecord>();
  using Name = TConvertedRecord::Name;
  record->SetStampedName(Name::kSystem, 1, "Windows_NT");
  record->SetStampedName(Name::kComputer, 2, "LAB-PC-7");
  record->SetStampedName(Name::kUser, 3, "anna");
  record->SetLanguageId(0x0409);
  record->SetDate(3, 39155.0);
  record->SetNormFactor(8.0);
  record->UnscaledLineField(10'000)[0] = 7;

  const auto bytes = record->Bytes();
  // Counted in steps of 31 bytes, the three names fall in slots 0, 4 and 8, and slot 8 ends where
  // the language id begins.
  EXPECT_EQ(bytes[3'054'593], 10);
  EXPECT_EQ(bytes[3'054'594], 'W');
  EXPECT_EQ(bytes[3'054'717], 8);
  EXPECT_EQ(bytes[3'054'841], 4);
  EXPECT_EQ(bytes[3'054'872], 0x09);
  EXPECT_EQ(bytes[3'054'873], 0x04);
  EXPECT_EQ(bytes[3'054'911], 0x40);  // 39155.0 = 0x40E31E6000000000
  EXPECT_EQ(bytes[3'054'919], 0x40);  // 8.0 = 0x4020000000000000
  EXPECT_EQ(bytes[3'054'928 + 51 * 9'999], 7);
  EXPECT_EQ(record->StampedName(Name::kUser, 3), "anna");
  EXPECT_EQ(record->Date(3), 39155.0);
}

}  // namespace
}  // namespace quorvane::records
