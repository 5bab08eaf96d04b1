/*
 * Checks the generated polystyrene sample from two sides: the written file goes through the
 * conversion with a recording view, and the picture inside the record is decoded and its curve
 * measured pixel by pixel. Both take their expected values from a fresh call of
 * PolystyreneSpectrum, not from the record under test. A last test builds the record twice and
 * compares the bytes. The shared fixture sets up the Qt application before the first test runs.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "picture/bitmap_check.h"
#include "sample/sample_record.h"
#include "sample/sample_spectrum.h"
#include "sample/spectrum_picture.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::sample {
namespace {

class SampleRecordTest : public ::testing::Test {
 protected:
  // The chart's texts are drawn with fonts, which need a GUI application.
  static void SetUpTestSuite() {
    // Qt allows one application object per process. When one exists already, application_ stays
    // null and the delete at the end does nothing.
    if (QGuiApplication::instance() == nullptr) {
      // QGuiApplication keeps a reference to argc and uses argv later, so both must outlive this
      // function.
      static int argc = 1;
      static char name[] = "sample_test";
      static char* argv[] = {name, nullptr};
      application_ = new QGuiApplication(argc, argv);
    }
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }

  static QGuiApplication* application_;
};
QGuiApplication* SampleRecordTest::application_ = nullptr;

// The iterator points into the caller's vector, which must outlive it and must not be empty, since
// callers dereference the result. Of equal maxima the first is returned.
std::vector<SpectrumPoint>::const_iterator HighestPoint(const std::vector<SpectrumPoint>& points) {
  return std::max_element(points.begin(), points.end(),
                          [](const auto& a, const auto& b) { return a.counts < b.counts; });
}

TEST_F(SampleRecordTest, TheWrittenFileConvertsWithoutAMessage) {
  testing::TempDrive drive;
  const std::string source = drive.File("sample.dat");
  ASSERT_EQ(WriteSampleMeasurementFile(source), "");
  EXPECT_EQ(std::filesystem::file_size(source), records::MeasurementLayout::kSize);

  conversion::ConversionContext context = testing::TestContext(drive.Root());
  testing::RecordingView view;
  conversion::ConvertChosenFile(context, view, source);

  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(view.messages.empty()) << view.messages.front();
  ASSERT_EQ(context.State().CompletedSourcePath, std::optional<std::string>(source));
  EXPECT_EQ(view.Field("StaticText9"), "  1000");
  EXPECT_EQ(view.Field("Label1"), "2/3");
  EXPECT_EQ(view.Field("Edit14"), "Polystyrene film");
  // The exported picture is a bitmap the window can show, and was shown.
  const auto exported = testing::ReadFileBytes(drive.Zoka() + "/xxxx.BMP");
  EXPECT_EQ(picture::FindBitmapFault(exported), picture::BitmapFault::kNone);
  ASSERT_EQ(view.pictures.size(), 1u);
  EXPECT_EQ(view.pictures[0], exported);

  // Normalisation brings the strongest band, polystyrene's ring breathing mode near
  // 1001 cm^-1, to F2 = 1.
  const std::vector<SpectrumPoint> points = PolystyreneSpectrum();
  const auto highest = HighestPoint(points);
  EXPECT_NEAR(highest->shift, 1001.4, 3.0);
  EXPECT_DOUBLE_EQ(context.State().ConvertedRecord.NormFactor(), highest->counts);
  char text[16];
  const auto end =
      std::to_chars(text, text + sizeof text, highest->shift, std::chars_format::fixed, 2).ptr;
  const std::string position(text, end);
  const auto line = static_cast<std::size_t>(highest - points.begin()) + 1;
  // The position is padded on the left to seven characters: 998.40 gets one space, 1001.40 none.
  // Lines count from 1, hence the offset plus one above.
  EXPECT_EQ(context.State().SourceRecord.Line(line),
            std::string(7 - position.size(), ' ') + position + "  1.00000");
}

TEST_F(SampleRecordTest, ThePictureIsAChartOfTheSpectrum) {
  const auto record = SampleMeasurementRecord();
  const auto size = static_cast<std::size_t>(record->PictureSize());
  ASSERT_GT(size, 0u);
  const QImage picture = QImage::fromData(record->PictureData().data(), static_cast<int>(size));
  ASSERT_EQ(picture.size(), QSize(kPictureWidth, kPictureHeight));

  // The curve's topmost pixel in a column lies where that column's spectrum point is drawn.
  const PlotArea area = SpectrumPlotArea(kPictureWidth, kPictureHeight);
  const std::vector<SpectrumPoint> points = PolystyreneSpectrum();
  // The axis ends at the next multiple of 500, so a peak of 1730 counts gives 2000.
  const double top_counts = std::ceil(HighestPoint(points)->counts / 500.0) * 500.0;
  auto curve_top = [&](int x) {
    for (int y = area.top + 1; y < area.bottom; ++y) {
      const QColor colour = picture.pixelColor(x, y);
      // Grey, black and white pixels have equal channels and are passed over; only a clearly blue
      // one counts as the curve.
      if (colour.blue() - colour.red() > 60) return y;
    }
    return -1;
  };
  for (const double shift : {1001.4, 2200.0, 3054.7}) {
    const auto nearest = std::min_element(points.begin(), points.end(), [&](auto a, auto b) {
      return std::abs(a.shift - shift) < std::abs(b.shift - shift);
    });
    // Maps 200 to the left edge and the last shift to the right one: with edges 50 and 650 and a
    // last shift of 3200, 1700 lands on 350.
    const int x = static_cast<int>(
        std::lround(area.left + (nearest->shift - 200.0) / (points.back().shift - 200.0) *
                                    (area.right - area.left)));
    // Pixel rows grow downwards, so counts are subtracted from the bottom edge.
    const double expected_y = area.bottom - nearest->counts / top_counts * (area.bottom - area.top);
    EXPECT_NEAR(curve_top(x), expected_y, 6.0) << "at " << shift << " cm^-1";
  }
}

TEST_F(SampleRecordTest, EveryRunWritesTheSameRecord) {
  const auto first = SampleMeasurementRecord();
  const auto second = SampleMeasurementRecord();
  EXPECT_TRUE(std::ranges::equal(first->Bytes(), second->Bytes()));
}

}  // namespace
}  // namespace quorvane::sample
