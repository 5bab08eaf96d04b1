// The pieces the fuzz targets stand on: the patched measurement file and the files the fuzz
// build keeps in memory. A fault here would not crash a target; it would quietly fuzz other
// inputs than the corpus holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conversion/exported_picture_file.h"
#include "conversion/memory_files.h"
#include "conversion/scratch_text_file.h"
#include "conversion/spare_buffers.h"
#include "conversion/untyped_file.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "records/measurement_record.h"
#include "support/measurement_file.h"

namespace quorvane::fuzzing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using records::TMeasurementRecord;

Bytes Joined(MeasurementParts parts) {
  Bytes joined(parts.head.begin(), parts.head.end());
  joined.insert(joined.end(), parts.tail.begin(), parts.tail.end());
  return joined;
}

// The file of a script made afresh: a raw script before it makes the copy restore every byte.
Bytes Fresh(const Bytes& script) {
  MeasurementFile(PatchScript::Raw({}));
  return MeasurementFile(script);
}

// Scripts one after another in the same record, each patching other bytes than the one
// before and in another shape, so that a byte left over from an earlier script shows.
TEST(MeasurementFileIn, EveryScriptOfASequenceGivesTheFileMadeAfresh) {
  using F = PatchField;
  const Bytes last_byte{0x5A};
  const std::vector<Bytes> scripts = {
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, 7).Script(),
      PatchScript(FileShape::kTrailing).Text(F::kCommaList, "9,8,7").Script(),
      PatchScript(FileShape::kOneByteShort).RepeatLine1(40).Script(),
      PatchScript(FileShape::kWhole).Script(),
      PatchScript(FileShape::kWhole).Bytes(F::kLastLine, last_byte).Script(),
      PatchScript::Raw(Bytes{1, 2, 3}),
      PatchScript(FileShape::kOneByteShort).Double(F::kF2, 2.5).Script(),
      PatchScript(FileShape::kWhole).RepeatLine1(9'999).Script(),
      Bytes{static_cast<std::uint8_t>(kRawShapeLimit + 4 * 63 + 2)},  // 63 trailing bytes
      PatchScript(FileShape::kWhole).Script(),
  };
  const auto record = std::make_unique<TMeasurementRecord>();
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    const Bytes served = Joined(MeasurementFileIn(scripts[i], record->Bytes()));
    EXPECT_EQ(served, Fresh(scripts[i])) << "script " << i;
  }
}

TEST(MeasurementFileIn, ATemplateFileIsMadeInTheRecordAndARawOneBesideIt) {
  const auto record = std::make_unique<TMeasurementRecord>();
  const MeasurementParts patched =
      MeasurementFileIn(PatchScript(FileShape::kTrailing).Script(), record->Bytes());
  EXPECT_EQ(patched.head.data(), record->Bytes().data());
  EXPECT_EQ(patched.head.size(), TMeasurementRecord::kSize);
  EXPECT_EQ(patched.tail.size(), (kRawShapeLimit + 2u) / 4);

  const MeasurementParts raw = MeasurementFileIn(PatchScript::Raw(Bytes{7, 7}), record->Bytes());
  EXPECT_EQ(Joined(raw), (Bytes{7, 7}));
  EXPECT_NE(raw.head.data(), record->Bytes().data());
}

// What a read takes from a file served in two parts, from where the last read ended.
TEST(ServedFile, ReadsRunAcrossBothPartsAndStopAtTheEnd) {
  const Bytes head{1, 2, 3, 4, 5};
  const Bytes tail{6, 7};
  const std::string path = "/served/measurement.dat";
  conversion::ServeFileFromMemory(path, {head, tail});

  platform::IoResult io;
  conversion::UntypedFile file(io);
  file.OpenForReading(path);
  EXPECT_EQ(file.SizeInRecords(3), 2);
  Bytes first(4);
  EXPECT_TRUE(file.Read(first));
  EXPECT_EQ(first, (Bytes{1, 2, 3, 4}));
  Bytes across(2);
  EXPECT_TRUE(file.Read(across));
  EXPECT_EQ(across, (Bytes{5, 6}));
  Bytes beyond(3, 0);
  EXPECT_FALSE(file.Read(beyond));
  EXPECT_EQ(beyond, (Bytes{7, 0, 0}));
  EXPECT_EQ(io.Fetch(), platform::io_code::kReadBeyondEnd);
  file.Close();
  EXPECT_EQ(io.Fetch(), 0);
}

TEST(ServedFile, AReadIntoTheServedBytesThemselvesLeavesThem) {
  Bytes record{9, 8, 7, 6};
  const Bytes tail{5};
  const std::string path = "/served/in-place.dat";
  conversion::ServeFileFromMemory(path, {record, tail});
  platform::IoResult io;
  conversion::UntypedFile file(io);
  file.OpenForReading(path);
  EXPECT_TRUE(file.Read(record));
  EXPECT_EQ(record, (Bytes{9, 8, 7, 6}));
  EXPECT_EQ(io.Fetch(), 0);
}

// The picture and the scratch files, round trips and failures as the conversion meets them.
TEST(OwnFilesInMemory, KeepWhatWasWrittenAndReportAFileNeverMadeAsMissing) {
  conversion::KeepOwnFilesInMemory();
  const std::string picture = "/drive/ZOKA/xxxx.BMP";
  const std::string scratch = "/drive/ZOKA/TEMP/D.txt";

  platform::IoResult io;
  {
    conversion::UntypedFile file(io);
    file.Create(picture);
    EXPECT_TRUE(file.Write(Bytes{'B', 'M'}));
    EXPECT_TRUE(file.Write(Bytes{0, 1}));
    file.Close();
  }
  EXPECT_EQ(io.Fetch(), 0);
  Bytes read_back{0xFF};
  EXPECT_TRUE(conversion::ReadExportedPicture(picture, "C:\\ZOKA\\xxxx.BMP", 16, read_back));
  EXPECT_EQ(read_back, (Bytes{'B', 'M', 0, 1}));
  EXPECT_FALSE(conversion::ReadExportedPicture(picture, "C:\\ZOKA\\xxxx.BMP", 3, read_back));
  conversion::WriteExportedPicture(picture, "C:\\ZOKA\\xxxx.BMP", Bytes{'B'});
  EXPECT_TRUE(conversion::ReadExportedPicture(picture, "C:\\ZOKA\\xxxx.BMP", 16, read_back));
  EXPECT_EQ(read_back, (Bytes{'B'}));

  conversion::SpareBuffers spares;
  {
    conversion::ScratchTextWriter writer(scratch, spares);
    writer.WriteLine("  400.00  12.50000");
    writer.Write("1e3");
    writer.Close();
    EXPECT_THROW(writer.Close(), EInOutError);  // closed once already
  }
  conversion::ScratchTextReader reader = conversion::OpenScratchTextForReading(scratch, io, spares);
  EXPECT_EQ(reader.ReadNumber(), 400.0L);
  EXPECT_EQ(reader.ReadNumber(), 12.5L);
  reader.SkipLine();
  EXPECT_EQ(reader.ReadNumber(), 1000.0L);
  EXPECT_TRUE(reader.AtEnd());

  try {
    conversion::OpenScratchTextForReading("/drive/ZOKA/TEMP/never.txt", io, spares);
    ADD_FAILURE() << "a scratch file never written was read";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Code(), platform::io_code::kFileNotFound);
  }
  EXPECT_THROW(
      conversion::ReadExportedPicture("/drive/ZOKA/none.BMP", "C:\\ZOKA\\none.BMP", 16, read_back),
      EFOpenError);
}

}  // namespace
}  // namespace quorvane::fuzzing
