#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "inspect/plot_drawing.h"
#include "inspect/plot_file.h"
#include "inspect/plot_model.h"
#include "inspect/svg_canvas.h"
#include "inspect_fixtures.h"
#include "support/temp_drive.h"

namespace quorvane::inspect {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(PlotAxis, CoversEveryValueWithAscendingTicksInsideTheRange) {
  const std::vector<std::vector<double>> cases = {
      {100, 200, 300},
      {2, 8, 4},
      {-0.003, 0.0071},
      {5},
      {0},
      {-1e308, 1e308},
      {1e-300, 2e-300},
      {-7, -7.5},
      {0.1, 0.2, 0.3},
      {12345.678, 1e6},
  };
  for (const auto& values : cases) {
    const Axis axis = AxisCovering(values);
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    EXPECT_LE(axis.low, *smallest);
    EXPECT_GE(axis.high, *largest);
    EXPECT_LT(axis.low, axis.high) << *smallest;
    ASSERT_GE(axis.ticks.size(), 2u) << *smallest;
    EXPECT_LE(axis.ticks.size(), 21u);
    EXPECT_TRUE(std::is_sorted(axis.ticks.begin(), axis.ticks.end()));
    EXPECT_GE(axis.ticks.front(), axis.low);
    EXPECT_LE(axis.ticks.back(), axis.high);
    for (const double value : values) {
      const double fraction = axis.Fraction(value);
      EXPECT_TRUE(fraction >= 0 && fraction <= 1) << value << " at " << fraction;
    }
  }
  EXPECT_EQ(AxisCovering({100, 300}).ticks, (std::vector<double>{100, 150, 200, 250, 300}));
  EXPECT_EQ(AxisCovering({}).ticks, (std::vector<double>{0, 0.5, 1}));
}

TEST(PlotAxis, TickLabelsAreShortAndUseAPoint) {
  EXPECT_EQ(TickLabel(0.30000000000000004), "0.3");
  EXPECT_EQ(TickLabel(250), "250");
  EXPECT_EQ(TickLabel(-1.5), "-1.5");
  EXPECT_EQ(TickLabel(2e9), "2e+09");
}

TEST(PlotModel, AConvertedRecordGivesItsNormalisedAndItsUnscaledSpectrum) {
  const PlotModel model = PlotModelOf("a.vxq", SampleConvertedFile());
  ASSERT_EQ(model.series.size(), 2u);
  EXPECT_EQ(model.series[0].name, "normalised");
  EXPECT_EQ(model.series[1].name, "unscaled");
  EXPECT_NE(model.series[0].colour, model.series[1].colour);
  // The line "12,5 7" is not a point and is left out of both.
  ASSERT_EQ(model.series[0].points.size(), 3u);
  ASSERT_EQ(model.series[1].points.size(), 3u);
  EXPECT_EQ(model.series[0].points[1].intensity, 1);
  EXPECT_EQ(model.series[1].points[1].intensity, 8);
  EXPECT_EQ(model.series[1].points[2].position, 300);
}

TEST(PlotSvg, HasTheFixedSizeAPolylinePerSeriesAndEscapedText) {
  PlotModel model = PlotModelOf("a<&>.vxq", SampleConvertedFile());
  SvgCanvas canvas(kPlotWidth, kPlotHeight);
  DrawPlot(model, canvas);
  const std::string svg = canvas.Document();
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"500\""),
            std::string::npos);
  EXPECT_EQ(Count(svg, "<polyline"), 2u);
  EXPECT_NE(svg.find(">a&lt;&amp;&gt;.vxq</text>"), std::string::npos);
  EXPECT_NE(svg.find(">normalised (3)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">unscaled (3)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">position</text>"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// Whether any pixel in the rows from `top` to `bottom` is dark, as drawn text is.
bool HasDarkPixels(const QImage& image, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor(image.pixel(x, y)).lightness() < 100) return true;
    }
  }
  return false;
}

TEST(PlotFile, APngHasTheFixedSizeAndItsLabelsAreDrawn) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  const std::string path = drive.File("plot.PNG");
  ASSERT_EQ(WritePlot(path, PlotModelOf("a.vxq", SampleConvertedFile())), "");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
  EXPECT_EQ(image.width(), kPlotWidth);
  EXPECT_EQ(image.height(), kPlotHeight);
  // The tick labels lie below the ticks, where nothing but text is drawn; without fonts
  // the band would stay white.
  const int labels_top = static_cast<int>(PlotFrame::kBottom) + 8;
  EXPECT_TRUE(HasDarkPixels(image, labels_top, labels_top + 14));
  EXPECT_FALSE(HasDarkPixels(image, kPlotHeight - 4, kPlotHeight));
}

TEST(PlotFile, AnSvgFileHoldsTheDocument) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  const std::string path = drive.File("plot.svg");
  ASSERT_EQ(WritePlot(path, PlotModelOf("a.vxq", SampleConvertedFile())), "");
  const auto bytes = testing::ReadFileBytes(path);
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_NE(svg.find("width=\"800\" height=\"500\""), std::string::npos);
  EXPECT_EQ(Count(svg, "<polyline"), 2u);
}

TEST(PlotFile, AFailedWriteLeavesNoFileAndSaysWhy) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  const std::string path = drive.File("missing/plot.svg");
  EXPECT_NE(WritePlot(path, PlotModelOf("a.vxq", SampleConvertedFile())), "");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_NE(WritePlot(drive.File("plot.jpg"), PlotModel{}), "");
  EXPECT_FALSE(std::filesystem::exists(drive.File("plot.jpg")));
}

}  // namespace
}  // namespace quorvane::inspect
