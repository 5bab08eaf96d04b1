// The spectrum worked out beside the conversion: what it forecasts is what the normalisation's
// own steps give, and a conversion that takes it ends with the same bytes everywhere, in
// success and in failure, from one file to the next.
#include "conversion/spectrum_forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "conversion/normalisation_fixture.h"
#include "platform/exception.h"
#include "support/good_record.h"
#include "support/recording_view.h"

namespace quorvane::conversion {
namespace {

using Mode = SpectrumForecaster::Mode;
using testing::MeasurementRecordBuilder;

MeasurementRecordBuilder WithLines(const std::vector<std::string>& lines, double f2 = 2.0) {
  MeasurementRecordBuilder builder = testing::GoodRecord();
  for (std::size_t k = 0; k < lines.size(); ++k) builder.Record().SetLine(k + 1, lines[k]);
  builder.LineCount(static_cast<std::int32_t>(lines.size())).F2(f2);
  return builder;
}

// `count` lines of varied numbers, with `odd_line` (counted from 1) where it is given.
MeasurementRecordBuilder WithManyLines(std::size_t count, std::size_t at = 0,
                                       const std::string& odd_line = {}) {
  std::vector<std::string> lines;
  for (std::size_t k = 1; k <= count; ++k) {
    lines.push_back(k == at ? odd_line
                            : std::to_string(k * 7 % 1000) + "." + std::to_string(k % 97) + " " +
                                  std::to_string(k * 13 % 500) + "e-" + std::to_string(k % 5));
  }
  return WithLines(lines, 0.75);
}

MeasurementRecordBuilder WithLineCount(std::int32_t count) {
  MeasurementRecordBuilder builder = testing::GoodRecord();
  builder.LineCount(count);
  return builder;
}

using Records = std::vector<std::unique_ptr<records::TMeasurementRecord>>;

template <typename... Builders>
Records Built(Builders&&... builders) {
  Records records;
  (records.push_back(builders.Build()), ...);
  return records;
}

class SpectrumForecastTest : public NormalisationTest {};

// Every way of making forecasts, with the number of parts the lines are read in.
const std::pair<Mode, std::size_t> kSettings[] = {
    {Mode::kOnThisThread, 1}, {Mode::kBeside, 1}, {Mode::kBeside, 2}, {Mode::kBeside, 4}};

TEST_F(SpectrumForecastTest, ForecastIsWhatTheNormalisationsStepsGive) {
  for (const auto& [mode, parts] : kSettings) {
    SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " in " + std::to_string(parts));
    const MeasurementRecordBuilder builder =
        WithLines({"100 2 a remark", "\t200\t8", "300", "4 400 5", "1e-400 -0.000001", "7 8"}, 1.5);
    const auto record = builder.Build();
    SpectrumForecaster forecaster(mode, parts);
    forecaster.Begin(*record);
    const SpectrumForecast* forecast = forecaster.Wait();
    ASSERT_NE(forecast, nullptr);

    Load(builder, 1.5);
    NormaliseSpectrum();
    EXPECT_EQ(forecast->count, 6);
    EXPECT_EQ(forecast->lines_text, Scratch("D.txt"));
    EXPECT_EQ(forecast->normalised_text, Scratch("Dnorm.txt"));
    EXPECT_EQ(forecast->highest, State().YMax);
    EXPECT_EQ(forecast->factor, State().NormFactor);
    for (std::size_t k = 1; k <= 6; ++k) {
      EXPECT_EQ(forecast->positions[k - 1], State().XValues[k]) << k;
      EXPECT_EQ(forecast->intensities[k - 1], State().YValues[k]) << k;
    }
    forecaster.End();
    EXPECT_EQ(forecaster.Wait(), nullptr) << "a forecast given up is not taken";
  }
}

TEST_F(SpectrumForecastTest, AFullSpectrumInPartsIsWhatTheNormalisationsStepsGive) {
  const MeasurementRecordBuilder builder = WithManyLines(10'000);
  const auto record = builder.Build();
  Load(builder, 0.75);
  NormaliseSpectrum();
  for (const std::size_t parts : {2, 3, 4}) {
    SCOPED_TRACE(parts);
    SpectrumForecaster forecaster(Mode::kBeside, parts);
    forecaster.Begin(*record);
    const SpectrumForecast* forecast = forecaster.Wait();
    ASSERT_NE(forecast, nullptr);
    EXPECT_EQ(forecast->lines_text, Scratch("D.txt"));
    EXPECT_EQ(forecast->normalised_text, Scratch("Dnorm.txt"));
    EXPECT_TRUE(std::equal(forecast->positions.begin(), forecast->positions.end(),
                           State().XValues.begin() + 1));
    EXPECT_TRUE(std::equal(forecast->intensities.begin(), forecast->intensities.end(),
                           State().YValues.begin() + 1));
  }
}

TEST_F(SpectrumForecastTest, NoForecastWhereAStepWouldFail) {
  // A number that does not convert, a position and an intensity too large for a double, F2 of
  // zero, a factor too large for a double, no lines, a negative count, more lines than the
  // spectrum holds, a number that does not convert in the second half of many lines.
  const Records cases =
      Built(WithLines({"1 2", "3 abc"}), WithLines({"1 2", "1E4000 1"}), WithLines({"1 1e309"}),
            WithLines({"1 2"}, 0.0), WithLines({"1 1e300"}, 1e-300), WithLines({}),
            WithLineCount(-5), WithLineCount(10'001), WithManyLines(3'000, 2'999, "1 x"));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    for (const auto& [mode, parts] : kSettings) {
      SpectrumForecaster forecaster(mode, parts);
      forecaster.Begin(*cases[i]);
      EXPECT_EQ(forecaster.Wait(), nullptr);
    }
  }
}

TEST_F(SpectrumForecastTest, NoForecastWhenTheyAreOff) {
  const auto record = WithLines({"1 2"}).Build();
  SpectrumForecaster forecaster(Mode::kOff);
  forecaster.Begin(*record);
  EXPECT_EQ(forecaster.Wait(), nullptr);
}

// Everything one conversion leaves, as bytes (a NaN is equal to itself there): the records,
// the numbers, the scratch files, what was shown and how it ended.
struct Leftovers {
  std::vector<std::uint8_t> source, converted, numbers;
  std::vector<std::string> scratch, messages;
  std::string outcome;

  bool operator==(const Leftovers&) const = default;
};

class Conversions {
 public:
  Conversions(Mode mode, std::size_t parts) { context_.SetSpectrumForecasts(mode, parts); }

  Leftovers Convert(const records::TMeasurementRecord& record) {
    const std::string path = drive_.File("s.dat");
    const auto written = record.Bytes();
    testing::WriteFileBytes(path, std::vector<std::uint8_t>(written.begin(), written.end()));
    context_.State().SourcePath.Assign(path);
    testing::RecordingView view;
    Leftovers left;
    try {
      left.outcome = ProcessSpectrumFile(context_, view) ? "completed" : "no record";
    } catch (const Exception& raised) {
      left.outcome = raised.Message();
    }
    const ConversionState& state = context_.State();
    const auto bytes = [](auto span) {
      return std::vector<std::uint8_t>(span.begin(), span.end());
    };
    left.source = bytes(state.SourceRecord.Bytes());
    left.converted = bytes(state.ConvertedRecord.Bytes());
    for (const auto* values : {&state.XValues, &state.YValues}) {
      const auto* first = reinterpret_cast<const std::uint8_t*>(values->data());
      left.numbers.insert(left.numbers.end(), first, first + sizeof *values);
    }
    for (const double value : {state.YMax, state.NormFactor}) {
      const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
      left.numbers.insert(left.numbers.end(), first, first + sizeof value);
    }
    for (const char* name : {"N.txt", "D.txt", "Dnorm.txt"}) {
      const std::string file = drive_.Temp() + "/" + name;
      const auto content = std::filesystem::exists(file) ? testing::ReadFileBytes(file)
                                                         : std::vector<std::uint8_t>{};
      left.scratch.emplace_back(content.begin(), content.end());
    }
    left.messages = view.messages;
    return left;
  }

 private:
  testing::TempDrive drive_;
  ConversionContext context_ = testing::TestContext(drive_.Root());
};

// A run of conversions in which each leaves something for the next: numbers read before a
// failing line, a maximum taken from an earlier file's first intensity, lines of an earlier
// record past a shorter one's end.
TEST(SpectrumForecastRun, EndsWithTheBytesOfARunWithoutForecasts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Records run = Built(
      WithLines({"100 2", "200 8", "300 4"}), WithLines({"1 2", "3 4", "5 abc", "7 8"}),
      WithLines({}), WithLines({"1 2", "2 1E4000"}), WithLines({"9 9"}, 0.0),
      WithLines({"1 2 3", "", "4", "5 6\r7", "\x1a 8"}, -3.0),
      WithLines({"12345.678 -0.0000001", "1e300 1e-300"}, 1e-10), WithLines({"1 2"}, nan),
      WithLines({"1 nan"}), WithLineCount(10'001), WithLines({"0 0", "0 0"}),
      WithLines({"4 5"}, std::ldexp(1.0, 1000)), testing::GoodMeasurement(), WithManyLines(10'000),
      // In parts: a line of one number, or one with a line end of its own, moves where the
      // next part's lines begin; a Ctrl-Z ends the file in the first part.
      WithManyLines(2'000, 700, "5"), WithManyLines(2'000, 700, "5 6\n7 8"),
      WithManyLines(2'000, 300, "5 6 \x1a 7"), WithManyLines(2'000, 1'500, "5 abc"),
      WithManyLines(4'000), WithLines({"3 4"}));
  Conversions without(Mode::kOff, 1);
  std::vector<std::unique_ptr<Conversions>> with;
  for (const auto& [mode, parts] : kSettings)
    with.push_back(std::make_unique<Conversions>(mode, parts));
  for (std::size_t i = 0; i < run.size(); ++i) {
    SCOPED_TRACE("conversion " + std::to_string(i + 1));
    const Leftovers expected = without.Convert(*run[i]);
    for (std::size_t setting = 0; setting < with.size(); ++setting) {
      EXPECT_TRUE(with[setting]->Convert(*run[i]) == expected) << "setting " << setting;
    }
  }
}

}  // namespace
}  // namespace quorvane::conversion
