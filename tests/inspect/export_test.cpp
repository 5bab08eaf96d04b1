/*
 * Checks the CSV and JCAMP exports by reading their text back and comparing numbers and fields
 * with the records they came from. Helpers turn plain text lines into a measurement, export it and
 * split the result, while ReadJcamp parses the JCAMP side and reports the data form it found. The
 * cases cover lines that are not points, the choice between an even grid and explicit positions,
 * rounding, locale, text fields and spectra that have to be refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "inspect/csv_export.h"
#include "inspect/inspect_errors.h"
#include "inspect/jcamp_export.h"
#include "inspect_fixtures.h"
#include "jcamp_reader.h"

namespace quorvane::inspect {
namespace {

using testing::JcampSpectrum;
using testing::ReadJcamp;

RecordFile MeasurementWithLines(const std::vector<std::string>& lines) {
  RecordFile file;
  file.measurement = SampleMeasurement().Build();
  // Line numbers of the record start at 1 and the vector's at 0.
  for (std::size_t k = 1; k <= lines.size(); ++k) file.measurement->SetLine(k, lines[k - 1]);
  file.measurement->SetLineCount(static_cast<std::int32_t>(lines.size()));
  return file;
}

// Uses a fixed title and the "C" encoding, so the tests depend on the record alone.
std::string Jcamp(const RecordFile& file) {
  return JcampDocument("sample.dat", file, SpectrumOf(file).lines, platform::TextEncoding("C"));
}

// Splits CSV text into rows of fields; the exports have no quoted fields.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  // A row starts with one empty field, so "a,b" gives two fields and an empty line gives one.
  std::vector<std::string> row{""};
  for (const char c : csv) {
    if (c == '\n') {
      rows.push_back(row);
      row = {""};
    } else if (c == ',') {
      row.emplace_back();
    } else {
      row.back() += c;
    }
  }
  // A final line end leaves a fresh row behind; anything else means that the text stopped in the
  // middle of a line.
  EXPECT_EQ(row, std::vector<std::string>{""}) << "the last row has no line end";
  return rows;
}

double CsvNumber(const std::string& field) {
  // from_chars leaves the value alone when it fails, and NaN equals nothing, so an unreadable
  // field fails the comparison. It also ignores the locale, so a decimal comma would not be read
  // as a point.
  double value = std::nan("");
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

TEST(CsvExport, AMeasurementGivesPositionAndIntensityOfEveryPoint) {
  // "12,5 7" has a decimal comma and is no point, so four lines give three points and, with the
  // header, four rows.
  const RecordFile file = MeasurementWithLines({"100 2", "12,5 7", "200.5 -8e-3", "300 4"});
  const auto rows = CsvRows(CsvDocument(SpectrumOf(file), false));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"position", "intensity"}));
  const double expected[][2] = {{100, 2}, {200.5, -0.008}, {300, 4}};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(rows[i + 1].size(), 2u);
    EXPECT_EQ(CsvNumber(rows[i + 1][0]), expected[i][0]);
    EXPECT_EQ(CsvNumber(rows[i + 1][1]), expected[i][1]);
  }
}

TEST(CsvExport, AConvertedRecordAddsTheUnscaledIntensityAndKeepsAPointUnderAnyLocale) {
  RecordFile file = SampleConvertedFile();
  // Spoils the unscaled text of the third line alone; the point stays and its last field comes out
  // empty, as in "300,0.5,".
  records::StoreCountedString<50>(file.converted->UnscaledLineField(3), "not a point");
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later setlocale call may overwrite the string it returned.
  const std::string saved = previous ? previous : "C";
  // The locale may not be installed; the export is then checked under the current one, and the
  // failure message tells which applied.
  const bool comma_locale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  const std::string csv = CsvDocument(SpectrumOf(file), true);
  // Restored before the comparison, so the tests that follow do not inherit the locale.
  std::setlocale(LC_ALL, saved.c_str());

  EXPECT_EQ(csv,
            "position,intensity,unscaled_intensity\n"
            "100,0.25,2\n"
            "200,1,8\n"
            "300,0.5,\n")
      << (comma_locale ? "under de_DE" : "de_DE is not installed");
}

// Positions that fit an even grid within their written precision are exported as (X++(Y..Y)),
// others as explicit pairs. From 100.00 to 101.00 in three steps the grid has 100.3333, which is
// 0.0033 from 100.33 and within half a unit of the second decimal. With one decimal, 100.4 is
// 0.067 away, more than 0.05, so pairs are used. A single point or a repeated position gives no
// usable step and also becomes pairs.
TEST(JcampExport, ReadsBackToTheRecordsNumbersInEitherDataForm) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    const char* form;
    std::vector<double> x;
    std::vector<double> y;
    double x_tolerance;  // half a unit of the positions' last digit when they are put on a grid
  } cases[] = {
      {"even", {"100 2", "200 8", "12,5 7", "300 4"}, "(X++(Y..Y))", {100, 200, 300}, {2, 8, 4}, 0},
      {"even within two decimals",
       {"100.00 1", "100.33 2", "100.67 3", "101.00 4"},
       "(X++(Y..Y))",
       {100, 100.33, 100.67, 101},
       {1, 2, 3, 4},
       0.005},
      {"falling",
       {"4000 0.5", "3000 0.25", "2000 1"},
       "(X++(Y..Y))",
       {4000, 3000, 2000},
       {0.5, 0.25, 1},
       0},
      {"mixed precision",
       {"1 2", "2 2.5", "3 0.001", "4 -7", "5 1.5e-4"},
       "(X++(Y..Y))",
       {1, 2, 3, 4, 5},
       {2, 2.5, 0.001, -7, 0.00015},
       0},
      {"uneven", {"100 1", "150 2", "400.25 3"}, "(XY..XY)", {100, 150, 400.25}, {1, 2, 3}, 0},
      {"off the grid by more than the precision",
       {"100.0 1", "100.4 2", "100.6 3", "101.0 4"},
       "(XY..XY)",
       {100, 100.4, 100.6, 101},
       {1, 2, 3, 4},
       0},
      {"one point", {"5 1"}, "(XY..XY)", {5}, {1}, 0},
      {"repeated position", {"5 1", "5 2"}, "(XY..XY)", {5, 5}, {1, 2}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string document = Jcamp(MeasurementWithLines(c.lines));
    // Declared outside the macro, so the parsed result is still there for the checks after it.
    JcampSpectrum spectrum;
    ASSERT_NO_THROW(spectrum = ReadJcamp(document)) << document;
    EXPECT_EQ(spectrum.data_form, c.form) << document;
    ASSERT_EQ(spectrum.x.size(), c.x.size());
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      // The relative term allows for floating-point rounding, since the cases with a tolerance of
      // 0 would otherwise demand exact equality.
      EXPECT_NEAR(spectrum.x[i], c.x[i], c.x_tolerance + 1e-9 * std::abs(c.x[i])) << i;
      EXPECT_NEAR(spectrum.y[i], c.y[i], 1e-12 * std::abs(c.y[i])) << i;
    }
  }
}

TEST(JcampExport, ManyPointsGoOnShortLinesEachStartingAtItsXCheckpoint) {
  std::vector<std::string> lines;
  std::vector<double> intensities;
  for (int k = 0; k < 2'000; ++k) {
    // Rounded to whole numbers of at most 65535, so that the values can be compared exactly after
    // the round trip.
    const double intensity = std::round(65'535 * std::abs(std::sin(k / 40.0)));
    intensities.push_back(intensity);
    std::array<char, 40> position{};
    // Steps of 0.25 are exact in two decimals, so k = 1 gives "400.25". to_chars writes no closing
    // zero, so the string's length comes from end.ptr.
    const auto end = std::to_chars(position.data(), position.data() + position.size(),
                                   400 + k * 0.25, std::chars_format::fixed, 2);
    lines.push_back(std::string(position.data(), end.ptr) + " " +
                    std::to_string(static_cast<int>(intensity)));
  }
  const std::string document = Jcamp(MeasurementWithLines(lines));
  const JcampSpectrum spectrum = ReadJcamp(document);  // checks each line's length and X
  EXPECT_EQ(spectrum.fields.at("NPOINTS"), "2000");
  EXPECT_EQ(spectrum.fields.at("DELTAX"), "0.25");
  ASSERT_EQ(spectrum.y.size(), intensities.size());
  for (std::size_t i = 0; i < intensities.size(); ++i) {
    ASSERT_EQ(spectrum.y[i], intensities[i]) << i;
    ASSERT_NEAR(spectrum.x[i], 400 + static_cast<double>(i) * 0.25, 1e-9) << i;
  }
}

// The large value forces a factor above 1, so intensities come back as multiples of it and may be
// off by half of it. With a factor of 100, for example, -3 could read back as 0 and still be
// within 50.
TEST(JcampExport, ValuesTooLongForIntegersAreRoundedToTheYFactor) {
  const std::string document = Jcamp(MeasurementWithLines({"1 123456789012.5", "2 -3", "3 0.5"}));
  const JcampSpectrum spectrum = ReadJcamp(document);
  const double factor = std::stod(spectrum.fields.at("YFACTOR"));
  EXPECT_GT(factor, 1);
  ASSERT_EQ(spectrum.y.size(), 3u);
  EXPECT_NEAR(spectrum.y[0], 123456789012.5, factor / 2);
  EXPECT_NEAR(spectrum.y[1], -3, factor / 2);
}

TEST(JcampExport, CarriesTheRecordsTextsAndStampsInUserFields) {
  const RecordFile file = SampleConvertedFile();
  const JcampSpectrum spectrum =
      ReadJcamp(JcampDocument("a.dat.vxq", file, SpectrumOf(file).lines,
                              platform::TextEncoding("C")));  // texts in code page 1252
  // The title is the name passed in, not a text from the record, whose own texts and stamps come
  // back under labels that start with a dollar sign.
  EXPECT_EQ(spectrum.fields.at("TITLE"), "a.dat.vxq");
  EXPECT_EQ(spectrum.fields.at("$CommaList"), "caf\u00e9,2,,4");
  EXPECT_EQ(spectrum.fields.at("$ShortText6"), "quote \" and \\");
  EXPECT_EQ(spectrum.fields.at("$UserName1"), "J\u00fcrgen");
  EXPECT_EQ(spectrum.fields.at("$ComputerName3"), "LAB-PC-3");
  EXPECT_EQ(spectrum.fields.at("$Date1"), "2023-03-16");
  EXPECT_EQ(spectrum.fields.at("$NormFactor"), "8");
  EXPECT_EQ(spectrum.fields.at("$L2"), "-1.5e-07");
  EXPECT_EQ(spectrum.y, (std::vector<double>{0.25, 1, 0.5}));  // the normalised spectrum
}

TEST(JcampExport, ATextWithALineBreakCannotStartALabel) {
  RecordFile file = MeasurementWithLines({"1 1", "2 2"});
  // CR and LF each become one space, which gives the two spaces expected below. Left in place, the
  // break would put ##END= at the start of a line, where it reads as the label that closes the
  // document; the two points show that the data behind it is still read.
  file.measurement->SetShortText(1, "a\r\n##END=");
  const JcampSpectrum spectrum = ReadJcamp(Jcamp(file));
  EXPECT_EQ(spectrum.fields.at("$ShortText1"), "a  ##END=");
  EXPECT_EQ(spectrum.y.size(), 2u);
}

TEST(JcampExport, ASpectrumWithoutPointsIsRefused) {
  EXPECT_THROW(Jcamp(MeasurementWithLines({})), ExportError);
  // Lines are present here, but neither is a point: one has a decimal comma and the other no
  // numbers. What counts is usable points, not the line count.
  EXPECT_THROW(Jcamp(MeasurementWithLines({"12,5 7", "x"})), ExportError);
}

}  // namespace
}  // namespace quorvane::inspect
