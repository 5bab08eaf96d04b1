/*
 * Runs NormaliseSpectrum on a loaded record and checks what it leaves in the working state, the
 * converted record and the scratch files N.txt, D.txt and Dnorm.txt. A test puts a record and a
 * working F2 in place with Load, may change bytes after that, and then runs the step. The factor
 * is the largest intensity divided by F2, and the written intensities are the read ones divided by
 * that factor. A table covers parsing and formatting edge cases; single tests cover NaN, long
 * lines and extreme line counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "conversion/normalisation_fixture.h"

namespace quorvane::conversion {
namespace {

using Strings = std::vector<std::string>;

TEST_F(NormalisationTest, WorkedExampleGivesTheNormalisedLinesByteForByte) {
  Load({"100 2", "200 8", "300 4"}, 1.0);
  // A remark after the numbers is skipped with the rest of the line, and the bytes of the
  // entry after its new, shorter length keep what they held.
  State().SourceRecord.SetLine(1, "100 2 first point of a long remark");
  // LineField gives a view into the record, so the bytes must be copied out before the run
  // overwrites the entry.
  const auto old_entry = State().SourceRecord.LineField(1);
  const std::vector<std::uint8_t> old_bytes(old_entry.begin(), old_entry.end());

  NormaliseSpectrum();

  EXPECT_EQ(State().YMax, 8.0);
  EXPECT_EQ(State().NormFactor, 8.0);
  EXPECT_EQ(State().ConvertedRecord.NormFactor(), 8.0);
  EXPECT_EQ(Scratch("N.txt"), "3\r\n");
  EXPECT_EQ(Scratch("D.txt"), "100 2 first point of a long remark\r\n200 8\r\n300 4\r\n");
  EXPECT_EQ(Scratch("Dnorm.txt"),
            " 100.00  0.25000\r\n"
            " 200.00  1.00000\r\n"
            " 300.00  0.50000\r\n");
  EXPECT_EQ(Lines(3), (Strings{" 100.00  0.25000", " 200.00  1.00000", " 300.00  0.50000"}));
  const auto new_entry = State().SourceRecord.LineField(1);
  // The new text is 16 characters after one length byte, so the bytes from offset 17 on must be
  // the old ones.
  EXPECT_TRUE(std::equal(new_entry.begin() + 17, new_entry.end(), old_bytes.begin() + 17));
  EXPECT_EQ(State().ConvertedRecord.UnscaledLine(1), "100 2 first point of a long remark");
  EXPECT_EQ(State().ConvertedRecord.UnscaledLine(2), "200 8");
  EXPECT_EQ(State().ConvertedRecord.UnscaledLine(3), "300 4");
  EXPECT_EQ(State().XValues[3], 300.0);
  EXPECT_EQ(State().YValues[3], 4.0);
}

TEST_F(NormalisationTest, WorkingF2DecidesNotTheRecordF2) {
  // The record says 1 and the working value is 2, so the factor is 4 / 2 = 2 and the line shows 4
  // / 2 = 2. With the record's F2 the factor would be 4 and the intensity 1.
  Load(testing::MeasurementRecordBuilder().Lines({"1 4"}).F2(1.0), 2.0);
  NormaliseSpectrum();
  EXPECT_EQ(State().NormFactor, 2.0);
  EXPECT_EQ(Lines(1), Strings{"   1.00  2.00000"});
}

TEST_F(NormalisationTest, NormReservedIsClearedAndUnscaledLinesKeepRawBytes) {
  auto reserved = State()
                      .ConvertedRecord.Bytes()
                      .subspan<records::ConvertedLayout::kNormReserved,
                               records::ConvertedLayout::kNormReservedSize>();
  // Non-zero filler, so that the zeros expected below cannot simply be what the field held before.
  std::fill(reserved.begin(), reserved.end(), std::uint8_t{0xAB});
  Load({"1 1", "2 2"}, 1.0);
  auto line = State().SourceRecord.LineField(2);
  line[40] = 0x5A;  // beyond the length: not significant, copied all the same
  NormaliseSpectrum();
  const auto kept = State().ConvertedRecord.NormReserved();
  EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(State().ConvertedRecord.UnscaledLineField(2)[40], 0x5A);
}

struct SpectrumCase {
  const char* name;
  std::vector<std::string> lines;
  double f2;
  double norm_factor;
  std::vector<std::string> normalised;
};

// In the single-number row, 100 pairs with the 200 of the next line and the 8 is skipped; the
// maximum is then 200, 4 / 200 gives 0.02, and the fourth pair, past the end, is zeros. With all
// intensities negative the maximum is -2, not 0, so -4 / -2 gives 2. A lone CR does not end a
// line: 5 6 is skipped and 7 8 is the third pair. For the huge quotient the factor is 8 / 2^1000 =
// 2^-997, and 8 divided by it is 2^1000, about 1.07E+301.
const SpectrumCase kSpectrumCases[] = {
    {"the first of two highest points sets the maximum",
     {"1 4", "2 4", "3 2"},
     2.0,
     2.0,
     {"   1.00  2.00000", "   2.00  2.00000", "   3.00  1.00000"}},
    {"a single number takes its intensity from the next line",
     {"100", "200 8", "300 4", "400 2"},
     1.0,
     200.0,
     {" 100.00  1.00000", " 300.00  0.02000", " 400.00  0.01000", "   0.00  0.00000"}},
    {"a long position widens its line", {"12345.678 5"}, 1.0, 5.0, {"12345.68  1.00000"}},
    {"an intensity rounding to negative zero",
     {"1 -0.000001", "2 8"},
     1.0,
     8.0,
     {"   1.00  -0.00000", "   2.00  1.00000"}},
    {"all intensities negative",
     {"1 -2", "2 -4"},
     1.0,
     -2.0,
     {"   1.00  1.00000", "   2.00  2.00000"}},
    {"negative F2", {"1 2", "2 8"}, -2.0, -4.0, {"   1.00  -0.50000", "   2.00  -2.00000"}},
    {"tabs, blanks and a lone CR inside a line",
     {"\t1\t\t2   ", "3 4\r5 6", "7 8"},
     1.0,
     8.0,
     {"   1.00  0.25000", "   3.00  0.50000", "   7.00  1.00000"}},
    {"Ctrl-Z ends the file early",
     {"1 2", "\x1a", "3 4"},
     1.0,
     2.0,
     {"   1.00  1.00000", "   0.00  0.00000", "   0.00  0.00000"}},
    {"a position below the double range is zero", {"1e-400 2"}, 1.0, 2.0, {"   0.00  1.00000"}},
    {"a huge quotient in exponent form",
     {"1 8"},
     std::ldexp(1.0, 1000),
     std::ldexp(1.0, -997),
     {"   1.00   1.1E+0301"}},
    {"a huge position in exponent form", {"1e300 8"}, 1.0, 8.0, {" 1.0E+0300  1.00000"}},
};

class NormalisedSpectrum : public NormalisationTest,
                           public ::testing::WithParamInterface<SpectrumCase> {};

TEST_P(NormalisedSpectrum, IsAsTheTableSays) {
  const SpectrumCase& c = GetParam();
  testing::MeasurementRecordBuilder builder;
  for (std::size_t k = 0; k < c.lines.size(); ++k) builder.Record().SetLine(k + 1, c.lines[k]);
  builder.LineCount(static_cast<std::int32_t>(c.lines.size()));
  Load(builder, c.f2);
  NormaliseSpectrum();
  EXPECT_EQ(State().NormFactor, c.norm_factor);
  EXPECT_EQ(Lines(c.normalised.size()), c.normalised);
  std::string expected_file;
  for (const std::string& line : c.normalised) expected_file += line + "\r\n";
  EXPECT_EQ(Scratch("Dnorm.txt"), expected_file);
}

// Each row's test is named after the row, so a failure says which spectrum it was.
std::string RowName(const ::testing::TestParamInfo<SpectrumCase>& row) {
  // GoogleTest accepts only letters, digits and underscores here and needs distinct names, so
  // "Ctrl-Z ends the file early" becomes Ctrl_Z_ends_the_file_early.
  std::string name = row.param.name;
  for (char& c : name) {
    // The cast is needed because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, NormalisedSpectrum, ::testing::ValuesIn(kSpectrumCases), RowName);

TEST_F(NormalisationTest, NotANumberF2WritesNan) {
  Load({"1 2"}, std::numeric_limits<double>::quiet_NaN());
  NormaliseSpectrum();
  // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(State().NormFactor));
  EXPECT_EQ(Lines(1), Strings{"   1.00      Nan"});
}

TEST_F(NormalisationTest, LinesLongerThanFiftyCharactersAreCutWhenReadBack) {
  Load({"1e35 1", "2 0.5"}, std::ldexp(1.0, 100));
  NormaliseSpectrum();
  // 1e35 as a double is 99999999999999996863366107917975552; the quotients are 2^100, 2^99.
  const std::string first =
      "99999999999999996900000000000000000.00  "
      "1267650600228229400000000000000.00000";
  // Numbers are written with 18 significant digits, rounded, and then zeros: 2^99 begins
  // 633825300114114700.7 and so becomes 633825300114114701 followed by zeros. This line has 45
  // characters and survives whole; only the first one is cut to 50, and only in the record, not in
  // Dnorm.txt.
  const std::string second = "   2.00  633825300114114701000000000000.00000";
  EXPECT_EQ(Scratch("Dnorm.txt"), first + "\r\n" + second + "\r\n");
  EXPECT_EQ(Lines(2), (Strings{first.substr(0, 50), second.substr(0, 50)}));
}

TEST_F(NormalisationTest, WithoutLinesOnlyTheFactorChanges) {
  Load({"100 2", "200 8", "300 4"}, 1.0);
  NormaliseSpectrum();
  // A second record without lines divides what the first left in YValues[1].
  for (const std::int32_t count : {0, -5}) {
    testing::MeasurementRecordBuilder builder;
    builder.Record().SetLine(1, "unchanged");
    Load(builder.LineCount(count), 4.0);
    NormaliseSpectrum();
    EXPECT_EQ(Scratch("N.txt"), std::to_string(count) + "\r\n");
    EXPECT_EQ(Scratch("D.txt"), "");
    EXPECT_EQ(Scratch("Dnorm.txt"), "");
    // YValues[1] is still 2 from the three-line record, and 2 / 4 is 0.5 for both counts, since
    // neither run reads a line that could change it.
    EXPECT_EQ(State().NormFactor, 0.5);
    EXPECT_EQ(State().SourceRecord.Line(1), "unchanged");
  }
}

TEST_F(NormalisationTest, WithoutLinesInAFreshRunTheFactorIsZero) {
  Load(testing::MeasurementRecordBuilder().LineCount(0), 1.0);
  NormaliseSpectrum();
  // No earlier run has filled YValues[1], so the division is 0 / 1.
  EXPECT_EQ(State().NormFactor, 0.0);
  EXPECT_EQ(Scratch("N.txt"), "0\r\n");
}

TEST_F(NormalisationTest, FullRecordOfTenThousandLines) {
  testing::MeasurementRecordBuilder builder;
  for (std::size_t k = 1; k <= 10'000; ++k) {
    builder.Record().SetLine(k, std::to_string(k) + " " + std::to_string(k));
  }
  Load(builder.LineCount(10'000), 1.0);
  NormaliseSpectrum();
  EXPECT_EQ(State().YMax, 10'000.0);
  EXPECT_EQ(State().SourceRecord.Line(1), "   1.00  0.00010");
  // Positions are padded to seven columns: 5000.00 just fills them, and 10000.00 runs one over and
  // lengthens its line.
  EXPECT_EQ(State().SourceRecord.Line(5'000), "5000.00  0.50000");
  EXPECT_EQ(State().SourceRecord.Line(10'000), "10000.00  1.00000");
  EXPECT_EQ(State().ConvertedRecord.UnscaledLine(10'000), "10000 10000");
}

}  // namespace
}  // namespace quorvane::conversion
