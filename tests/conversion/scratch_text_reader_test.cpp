#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "conversion/scratch_text_file.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::conversion {
namespace {

using namespace std::string_literals;
using platform::IoResult;
namespace io_code = platform::io_code;

class ScratchTextReaderTest : public ::testing::Test {
 protected:
  IoResult io_;
  SpareBuffers spares_;
};

struct NumberCase {
  std::string text;
  long double first;
  long double second;
  std::int32_t pending;  // the code pending after both reads
};

const NumberCase kNumberCases[] = {
    {"100 2\r\n", 100, 2, 0},
    {" \t1.5e3\t-2.5E-1", 1500, -0.25, 0},
    {"+7 .5", 7, 0.5, 0},
    {"5. 1e+2", 5, 100, 0},
    {"3\r\n\r\n\n4", 3, 4, 0},  // line ends are skipped while looking for a number
    {"\x01\x02\x1f 3\x7f", 0, 0, io_code::kInvalidNumeric},  // 127 is part of a run
    {"1 \r 2", 1, 2, 0},
    {"", 0, 0, 0},
    {"   \r\n", 0, 0, 0},
    {"\x1a 5 6", 0, 0, 0},  // Ctrl-Z is the end of the file
    {"5\x1a"
     "6",
     5, 0, 0},
    {"1,5 2", 0, 2, io_code::kInvalidNumeric},
    {"2 1,5", 2, 0, io_code::kInvalidNumeric},
    {"abc 1", 0, 1, io_code::kInvalidNumeric},
    {"1e 1", 0, 1, io_code::kInvalidNumeric},
    {"e5 1", 0, 1, io_code::kInvalidNumeric},
    {". 1", 0, 1, io_code::kInvalidNumeric},
    {"--1 1", 0, 1, io_code::kInvalidNumeric},
    {"1.2.3 1", 0, 1, io_code::kInvalidNumeric},
    {"0x10 1", 0, 1, io_code::kInvalidNumeric},
    {"inf nan", 0, 0, io_code::kInvalidNumeric},
    {"\xb5 1", 0, 1, io_code::kInvalidNumeric},
    {"1e99999 1", 0, 1, io_code::kInvalidNumeric},  // beyond even the extended range
    {"1e-99999 -0.0e5", 0, 0, 0},                   // underflow is silent
    {"1e400 -1e-400", 1e400L, -1e-400L, 0},         // extended, not double, range
};

TEST_F(ScratchTextReaderTest, ReadsNumbersAsTheTableSays) {
  for (const NumberCase& c : kNumberCases) {
    ScratchTextReader reader(c.text, io_);
    EXPECT_EQ(reader.ReadNumber(), c.first) << c.text;
    EXPECT_EQ(reader.ReadNumber(), c.second) << c.text;
    EXPECT_EQ(io_.Fetch(), c.pending) << c.text;
  }
}

TEST_F(ScratchTextReaderTest, NumberRunStopsAfterSixtyFourBytes) {
  const std::string ones(64, '1');
  long double expected = 0;
  std::from_chars(ones.data(), ones.data() + ones.size(), expected);
  ScratchTextReader reader(ones + "234", io_);
  EXPECT_EQ(reader.ReadNumber(), expected);
  EXPECT_EQ(reader.ReadNumber(), 234);
  EXPECT_EQ(io_.Fetch(), 0);
}

TEST_F(ScratchTextReaderTest, LoneCarriageReturnDoesNotEndALineWhenSkipping) {
  ScratchTextReader reader("1 2\r3 4\r\n5 6", io_);
  EXPECT_EQ(reader.ReadNumber(), 1);
  EXPECT_EQ(reader.ReadNumber(), 2);
  reader.SkipLine();
  EXPECT_EQ(reader.ReadNumber(), 5);
}

struct LineCase {
  std::string text;
  std::string first;   // a line of at most 50 bytes
  std::string second;  // the next, after SkipLine
};

const LineCase kLineCases[] = {
    {"abc\r\ndef", "abc", "def"},
    {"abc\ndef\r\n", "abc", "def"},
    {"a\rb\r\nc", "ab", "c"},  // a lone CR is dropped
    {"\r\r\n2", "", "2"},
    {"ab\r", "ab", ""},
    {std::string(50, 'x') + "\r\nnext", std::string(50, 'x'), "next"},
    {std::string(60, 'y') + "\r\nnext", std::string(50, 'y'), "next"},
    {"\r\n\r\nthird", "", ""},
    {"", "", ""},
    {"ab\x1a"
     "cd\r\nef",
     "ab", ""},
    {" \t lead and trail \t", " \t lead and trail \t", ""},
    {"\x01\xff\x7f\r\n", "\x01\xff\x7f", ""},
};

TEST_F(ScratchTextReaderTest, ReadsLinesAsTheTableSays) {
  for (const LineCase& c : kLineCases) {
    ScratchTextReader reader(c.text, io_);
    std::string line = "left from before";
    reader.ReadLineInto(50, line);
    EXPECT_EQ(line, c.first) << c.text;
    reader.SkipLine();
    reader.ReadLineInto(50, line);
    EXPECT_EQ(line, c.second) << c.text;
    EXPECT_EQ(io_.Fetch(), 0) << c.text;
  }
}

TEST_F(ScratchTextReaderTest, OpeningFailuresRaiseTheOperatingSystemCode) {
  testing::TempDrive drive(testing::TempDrive::Folders::kZokaOnly);
  struct {
    std::string path;
    std::int32_t code;
    const char* text;
  } const cases[] = {
      {drive.Zoka() + "/missing.txt", 2, "File not found"},
      {drive.Temp() + "/N.txt", 3, "Invalid filename"},
      {drive.Zoka(), 5, "File access denied"},
  };
  for (const auto& c : cases) {
    try {
      OpenScratchTextForReading(c.path, io_, spares_);
      ADD_FAILURE() << c.path << " opened";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Code(), c.code) << c.path;
      EXPECT_EQ(error.Message(), c.text) << c.path;
    }
  }
}

TEST_F(ScratchTextReaderTest, ReadingAFileStopsAtItsBound) {
  testing::TempDrive drive;
  const std::string path = drive.Temp() + "/Dnorm.txt";
  // Blanks up to the bound, then a number that only a reader without a bound would reach.
  std::vector<std::uint8_t> bytes(kScratchTextReadLimit, ' ');
  bytes.push_back('7');
  testing::WriteFileBytes(path, bytes);
  ScratchTextReader reader = OpenScratchTextForReading(path, io_, spares_);
  EXPECT_EQ(reader.ReadNumber(), 0);
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(ScratchTextReaderTest, ReadsAFileFromDisk) {
  testing::TempDrive drive;
  const std::string path = drive.Temp() + "/D.txt";
  {
    ScratchTextWriter writer(path, spares_);
    writer.WriteLine("12.5 -3");
    writer.Close();
  }
  ScratchTextReader reader = OpenScratchTextForReading(path, io_, spares_);
  EXPECT_EQ(reader.ReadNumber(), 12.5);
  EXPECT_EQ(reader.ReadNumber(), -3);
  reader.SkipLine();
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace quorvane::conversion
