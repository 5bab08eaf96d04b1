/*
 * Checks spectrum plots from the numbers to the finished picture: axis ranges and tick labels, the
 * model built from a file's contents, the place of the legend, and the SVG and PNG output. The SVG
 * layout test runs rsvg-convert, which must be on the path, and counts dark pixels in the picture
 * it makes; the PNG tests look at the pixels directly. Expected geometry is worked out again with
 * LayoutFor, the axis functions and CurveInFrame, then compared with what was placed or painted.
 * Both legend tests share one list of cases, first against computed rectangles, then against the
 * painted picture.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "inspect/inspect_errors.h"
#include "inspect/plot_drawing.h"
#include "inspect/plot_file.h"
#include "inspect/plot_model.h"
#include "inspect_fixtures.h"
#include "support/temp_drive.h"

namespace quorvane::inspect {
namespace {

// Unlike the fitted axis further down, this one starts and ends on a tick, so it reaches past
// values that fall between ticks.
TEST(PlotAxis, IntensitiesAreCoveredFromTickToTick) {
  // The cases take in a lone value, zero alone, values in falling order, a range near the smallest
  // doubles and one whose width overflows a double.
  const std::vector<std::vector<double>> cases = {
      {100, 200, 300},
      {2, 8, 4},
      {-0.003, 0.0071},
      {5},
      {0},
      {-1e308, 1e308},
      {-7, -7.5},
      {0.1, 0.2, 0.3},
      {12345.678, 1e6},
      {1e-300, 2e-300},
      {0, 0.25, 1},
  };
  for (const auto& values : cases) {
    const Axis axis = AxisCovering(values);
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    EXPECT_LE(axis.low, *smallest);
    EXPECT_GE(axis.high, *largest);
    // Room above the highest point (a normalised spectrum's top is a round 1), except where
    // it would leave the double range.
    const double twentieth = (*largest / 2 - *smallest / 2) / 10;
    // The ends are halved before they are subtracted because 1e308 - (-1e308) is infinite. Halved,
    // they give 1e308, and a tenth of that, 1e307, is a twentieth of the range. For a lone value
    // the room asked for is 0.
    if (std::isfinite(*largest + 2 * twentieth)) {
      EXPECT_GE(axis.high - *largest, twentieth) << *largest;
    }
    // This must hold for {5} and {0} as well, whose values span nothing: an axis without width
    // could not place a point.
    EXPECT_LT(axis.low, axis.high) << *smallest;
    // Stops the test here if ticks are missing, since front() and back() below must not be called
    // on an empty vector.
    ASSERT_GE(axis.ticks.size(), 2u) << *smallest;
    EXPECT_LE(axis.ticks.size(), 21u);
    EXPECT_TRUE(std::is_sorted(axis.ticks.begin(), axis.ticks.end()));
    EXPECT_EQ(axis.ticks.front(), axis.low);
    EXPECT_EQ(axis.ticks.back(), axis.high);
  }
  // A highest point on a round tick keeps a step of room above it.
  EXPECT_EQ(AxisCovering({100, 300}).ticks, (std::vector<double>{100, 150, 200, 250, 300, 350}));
  // Here the highest value lies between ticks: 70,000 leaves 4,465 above 65,535, more than a
  // twentieth of the range (3,276.75), so no further step is added.
  EXPECT_EQ(AxisCovering({0, 65'535}).ticks,
            (std::vector<double>{0, 10'000, 20'000, 30'000, 40'000, 50'000, 60'000, 70'000}));
}

// The range is that of the values, and ticks outside it are dropped: 112 to 987 in steps of 200
// shows neither 0 nor 1000. A lone 50 has no range of its own and is widened by 5 on each side.
TEST(PlotAxis, PositionsFillTheAxisWithRoundTicksInside) {
  const struct {
    std::vector<double> values;
    double low, high;
    std::vector<double> ticks;
  } cases[] = {
      {{112, 987, 500}, 112, 987, {200, 400, 600, 800}},
      {{100, 300}, 100, 300, {100, 150, 200, 250, 300}},
      {{400, 899.75}, 400, 899.75, {400, 500, 600, 700, 800}},
      {{-0.35, 0.42}, -0.35, 0.42, {-0.2, 0, 0.2, 0.4}},
      {{50}, 45, 55, {46, 48, 50, 52, 54}},
  };
  for (const auto& c : cases) {
    const Axis axis = AxisFitted(c.values);
    EXPECT_EQ(axis.low, c.low);
    EXPECT_EQ(axis.high, c.high);
    ASSERT_EQ(axis.ticks.size(), c.ticks.size()) << c.low;
    // Ticks get a tolerance because a step such as 0.2 has no exact double and its multiples may
    // be off in the last digit. The ends of the axis are compared exactly.
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(axis.ticks[i], c.ticks[i], 1e-12);
  }
  // The width of this range overflows to infinity. Dividing by it directly would give infinity
  // over infinity, which is not a number, at the upper end, where Fraction must give exactly 1.
  const Axis extreme = AxisFitted({-1e308, 1e308});
  ASSERT_GE(extreme.ticks.size(), 2u);
  EXPECT_GE(extreme.ticks.front(), -1e308);
  EXPECT_LE(extreme.ticks.back(), 1e308);
  EXPECT_EQ(extreme.Fraction(1e308), 1);
  EXPECT_EQ(extreme.Fraction(-1e308), 0);
}

TEST(PlotAxis, TickLabelsAreShortAndUseAPoint) {
  // This is the double that 0.1 + 0.2 gives; the label must not show the rounding error.
  EXPECT_EQ(TickLabel(0.30000000000000004), "0.3");
  EXPECT_EQ(TickLabel(250), "250");
  EXPECT_EQ(TickLabel(-1.5), "-1.5");
  EXPECT_EQ(TickLabel(2e9), "2e+09");
}

TEST(PlotModel, AConvertedRecordGetsOnePanelPerSpectrumTitledWithTheFilesName) {
  // The title keeps only the last part of the path, with both of its extensions.
  const PlotModel model = PlotModelOf("/data/lab 3/a.dat.vxq", SampleConvertedFile());
  EXPECT_EQ(model.title, "a.dat.vxq");
  ASSERT_EQ(model.panels.size(), 2u);
  ASSERT_EQ(model.panels[0].series.size(), 1u);
  ASSERT_EQ(model.panels[1].series.size(), 1u);
  const PlotSeries& normalised = model.panels[0].series[0];
  const PlotSeries& unscaled = model.panels[1].series[0];
  EXPECT_NE(normalised.colour, unscaled.colour);
  // The line "12,5 7" is not a point and is left out of both.
  ASSERT_EQ(normalised.points.size(), 3u);
  ASSERT_EQ(unscaled.points.size(), 3u);
  // The same middle point read on both scales fixes the order of the panels: 1 is the top of the
  // normalised spectrum, 8 its unscaled intensity.
  EXPECT_EQ(normalised.points[1].intensity, 1);
  EXPECT_EQ(unscaled.points[1].intensity, 8);
  EXPECT_EQ(PlotModelOf("m.dat", MeasurementFile()).panels.size(), 1u);
}

// Renders SVG text with rsvg-convert, on a white background, `margin` pixels of room added on
// every side so that anything drawn outside the picture shows up there.
QImage RenderWithRsvg(const std::string& svg, const QSize& size, int margin) {
  // The search for the closing bracket starts at the svg element, so an XML declaration before it
  // is not taken for the opening tag.
  const std::size_t open_end = svg.find('>', svg.find("<svg"));
  const std::size_t close = svg.rfind("</svg>");
  // These checks cannot be ASSERTs, which return without a value and so do not compile in a
  // function that returns an image.
  EXPECT_NE(open_end, std::string::npos);
  EXPECT_NE(close, std::string::npos);
  const int width = size.width() + 2 * margin;
  const int height = size.height() + 2 * margin;
  // Only the contents between the svg tags are kept. The picture's own svg element would clip at
  // its edge and hide the very overflow the margin is there to show.
  const std::string framed = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                             std::to_string(width) + "\" height=\"" + std::to_string(height) +
                             "\"><g transform=\"translate(" + std::to_string(margin) + "," +
                             std::to_string(margin) + ")\">" +
                             svg.substr(open_end + 1, close - open_end - 1) + "</g></svg>";
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  testing::WriteFileBytes(drive.File("in.svg"), {framed.begin(), framed.end()});
  const std::string command =
      "rsvg-convert -b white -o " + drive.File("out.png") + " " + drive.File("in.svg");
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  QImage image;
  // If loading fails the image stays null, which the caller has to check before it counts pixels.
  EXPECT_TRUE(image.load(QString::fromStdString(drive.File("out.png")), "PNG"));
  return image;
}

// The document with every drawn shape taken out, leaving its texts.
std::string TextsOnly(const std::string& svg) {
  // Matches self-closed elements only. The word boundary after the name keeps "line" from matching
  // the start of a longer name such as linearGradient.
  static const QRegularExpression shapes(
      "<(path|polyline|polygon|rect|line|image|circle|ellipse)\\b[^>]*/>");
  return QString::fromStdString(svg).remove(shapes).toStdString();
}

// Lightness runs from 0 to 255 and is the mean of the strongest and weakest channel. Curve colours
// therefore count as dark too: #1f5fbf has (191 + 31) / 2 = 111.
bool Dark(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y)).lightness() < 160;
}

// The pixels in on_frames are counted in inside_picture as well; those in outside_picture are in
// neither.
struct InkCheck {
  int outside_picture = 0;  // dark pixels in the margin
  int on_frames = 0;        // dark pixels within two pixels of a frame line
  int inside_picture = 0;
};

InkCheck CheckInk(const QImage& image, const PlotLayout& layout, int margin) {
  InkCheck check;
  // A point is near a frame line when it lies in the frame grown by two pixels but not in the
  // frame shrunk by two, which leaves a band along all four sides.
  const auto near_frame = [&layout](double x, double y) {
    for (const QRectF& frame : layout.frames) {
      const QRectF outer = frame.adjusted(-2, -2, 2, 2);
      const QRectF inner = frame.adjusted(2, 2, -2, -2);
      if (outer.contains(x, y) && !inner.contains(x, y)) return true;
    }
    return false;
  };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Dark(image, x, y)) continue;
      // Turns a pixel into the picture coordinates of its centre. With a margin of 60, column 60
      // becomes 0.5, just inside, and column 59 becomes -0.5, outside.
      const double px = x - margin + 0.5;
      const double py = y - margin + 0.5;
      if (px < 0 || py < 0 || px > layout.size.width() || py > layout.size.height()) {
        ++check.outside_picture;
      } else {
        ++check.inside_picture;
        if (near_frame(px, py)) ++check.on_frames;
      }
    }
  }
  return check;
}

// Strains every text at once: a title of over 120 wide letters and tick labels with many digits, a
// sign or many decimals.
PlotModel CrowdedModel() {
  PlotModel model;
  model.title = "a very long file name that goes on and on " + std::string(120, 'W') + ".vxq";
  PlotPanel top{"Intensity (normalised)", {{"normalised", "#1f5fbf", {}}}};
  PlotPanel bottom{"Intensity (unscaled)", {{"unscaled", "#d9480f", {}}}};
  // Positions run from -1234567.5 to 1234568.5, the upper intensities from -1.5e7 to 2.5e7 and the
  // lower ones from 0 to 0.00492.
  for (int k = 0; k <= 40; ++k) {
    top.series[0].points.push_back({-1234567.5 + k * 61728.4, -1.5e7 + k * 1e6});
    bottom.series[0].points.push_back({-1234567.5 + k * 61728.4, 0.000123 * k});
  }
  model.panels = {top, bottom};
  return model;
}

TEST(PlotSvg, RsvgShowsEveryTextInsideThePictureAndClearOfTheFrames) {
  ::setenv("LC_ALL", "C", 1);
  const struct {
    const char* name;
    PlotModel model;
  } cases[] = {
      {"measurement", PlotModelOf("/lab/m.dat", MeasurementFile())},
      {"converted", PlotModelOf("/lab/c.dat.vxq", SampleConvertedFile())},
      {"crowded", CrowdedModel()},
  };
  ::unsetenv("LC_ALL");
  constexpr int kMargin = 60;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotLayout layout = LayoutFor(c.model.panels.size());
    const std::string svg = PlotBytes(c.model, PlotFormat::kSvg);

    // The SVG is first rendered unchanged, to check the size it declares; the framed rendering
    // below replaces that size with its own.
    testing::TempDrive drive(testing::TempDrive::Folders::kNone);
    testing::WriteFileBytes(drive.File("plot.svg"), {svg.begin(), svg.end()});
    const std::string command =
        "rsvg-convert -o " + drive.File("plot.png") + " " + drive.File("plot.svg");
    ASSERT_EQ(std::system(command.c_str()), 0);
    QImage whole;
    ASSERT_TRUE(whole.load(QString::fromStdString(drive.File("plot.png")), "PNG"));
    EXPECT_EQ(whole.size(), layout.size);

    // With the shapes gone, dark pixels can come only from texts; otherwise the frame lines
    // themselves would be counted as ink on the frames.
    const QImage texts = RenderWithRsvg(TextsOnly(svg), layout.size, kMargin);
    ASSERT_FALSE(texts.isNull());
    const InkCheck ink = CheckInk(texts, layout, kMargin);
    // Without this lower bound a picture with no text at all would pass the two checks for zero
    // below.
    EXPECT_GT(ink.inside_picture, 500) << "the texts were not drawn";
    EXPECT_EQ(ink.outside_picture, 0);
    EXPECT_EQ(ink.on_frames, 0);
  }
}

TEST(PlotSvg, NamesTheAxesAndTheSeries) {
  const std::string svg =
      PlotBytes(PlotModelOf("/lab/c.dat.vxq", SampleConvertedFile()), PlotFormat::kSvg);
  // With the bracket before and the closing tag after, each text must stand whole in one element,
  // not split or shortened.
  for (const char* text : {">c.dat.vxq</text>", ">Position</text>",
                           ">Intensity (normalised)</text>", ">Intensity (unscaled)</text>",
                           ">normalised (3 points)</text>", ">unscaled (3 points)</text>"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  // Texts have to be placed by their coordinates, as SVG renderers differ in their support for
  // this attribute.
  EXPECT_EQ(svg.find("dominant-baseline"), std::string::npos);
}

TEST(PlotFile, APngIsDrawnByTheSamePainterAtTheLayoutsSize) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  // The upper-case extension must choose the PNG format just as a lower-case one would.
  const std::string path = drive.File("plot.PNG");
  WritePlot(path, PlotModelOf("a.vxq", SampleConvertedFile()));
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
  const PlotLayout layout = LayoutFor(2);
  EXPECT_EQ(image.size(), layout.size);
  // The position tick labels lie below the lowest frame, where nothing but text is drawn;
  // without fonts the band would stay white.
  const int labels_top = static_cast<int>(layout.frames.back().bottom()) + 10;
  bool text_drawn = false;
  // Scans twelve rows over the full width; a single dark pixel is enough.
  for (int y = labels_top; y < labels_top + 12; ++y) {
    for (int x = 0; x < image.width(); ++x) text_drawn = text_drawn || Dark(image, x, y);
  }
  EXPECT_TRUE(text_drawn);
}

// One panel of one series, from its points.
PlotModel OneCurve(const std::vector<SpectrumPoint>& points) {
  PlotModel model;
  model.title = "curve.dat";
  model.panels = {PlotPanel{"Intensity", {{"measured", "#1f5fbf", points}}}};
  return model;
}

// Calls the function at 201 even steps from 0 to 1, at positions from 200 to 3200. It takes a
// plain function pointer, so a lambda passed here must not capture anything.
std::vector<SpectrumPoint> Sampled(double (*intensity)(double)) {
  std::vector<SpectrumPoint> points;
  for (int k = 0; k <= 200; ++k) points.push_back({200.0 + k * 15.0, intensity(k / 200.0)});
  return points;
}

// Spectra that run through the corners where a legend would go. A highest point of 90.9 puts
// the top tick at 100, leaving the least room above the peaks.
struct LegendCase {
  const char* title;
  PlotModel model;
  const char* place;  // "top right", "top left" or "above"
};

std::vector<LegendCase> LegendCases() {
  // The first curve stays near 0 on the left and reaches 90.9 at the right end; the second falls
  // from 100 to about 11. The cosine makes almost 13 full waves across the width, so both upper
  // corners have a peak in them.
  return {
      {"a peak at the right end", OneCurve(Sampled([](double t) { return t * t * t * 90.9; })),
       "top left"},
      {"a fluorescence background falling from the left",
       OneCurve(Sampled([](double t) { return 100 / (1 + 8 * t); })), "top right"},
      {"bands from end to end",
       OneCurve(Sampled([](double t) { return 45.45 + 45.45 * std::cos(t * 80); })), "above"},
  };
}

TEST(PlotLegend, GoesToAFreeCornerOrAboveTheCurvesAndCoversNoPoint) {
  // PlacePanel takes the legend's size from its caller, so places can be checked without measuring
  // any text.
  const QSizeF legend_size(190, 34);
  for (const LegendCase& c : LegendCases()) {
    SCOPED_TRACE(c.title);
    const PlotLayout layout = LayoutFor(1);
    const QRectF& full = layout.frames.front();
    const PlotPanel& panel = c.model.panels.front();
    std::vector<double> positions;
    for (const SpectrumPoint& point : panel.series.front().points) {
      positions.push_back(point.position);
    }
    const Axis x_axis = AxisFitted(positions);
    const PanelPlace place = PlacePanel(full, panel, x_axis, legend_size);
    EXPECT_EQ(place.legend.size(), legend_size);

    // A lowered frame is tested first because it alone means "above", wherever the legend lies
    // from side to side. Otherwise the middle of the full frame parts right from left.
    const std::string where = place.frame.top() > full.top()            ? "above"
                              : place.legend.left() > full.center().x() ? "top right"
                                                                        : "top left";
    EXPECT_EQ(where, c.place);
    if (where == "above") {
      EXPECT_LE(place.legend.bottom(), place.frame.top());
      EXPECT_GE(place.legend.top(), full.top());
    } else {
      EXPECT_TRUE(full.contains(place.legend));
      EXPECT_EQ(place.frame, full);
    }
    // Every point of every segment, a quarter of a pixel apart, lies outside the legend.
    const Axis y_axis = AxisCovering([&] {
      std::vector<double> intensities;
      for (const SpectrumPoint& point : panel.series.front().points) {
        intensities.push_back(point.intensity);
      }
      return intensities;
    }());
    // The curve is laid out in the returned frame, not the full one: a legend above lowers the
    // frame's top and squeezes the curve.
    const QPolygonF curve = CurveInFrame(place.frame, panel.series.front(), x_axis, y_axis);
    for (qsizetype i = 1; i < curve.size(); ++i) {
      const QPointF step = curve[i] - curve[i - 1];
      const double length = std::hypot(step.x(), step.y());
      // Checking only the curve's points would miss a segment that cuts across a corner of the
      // legend. A segment of length 0 is checked once, and the condition below keeps it from
      // dividing 0 by 0.
      for (double at = 0; at <= length; at += 0.25) {
        const QPointF point = curve[i - 1] + step * (length == 0 ? 0 : at / length);
        // contains() also holds on the edge, so a curve that only touches the legend fails. The
        // ASSERT ends the test at the first such point instead of reporting hundreds.
        ASSERT_FALSE(place.legend.contains(point)) << point.x() << "," << point.y();
      }
    }
  }
}

// In the picture itself, each point of the curve shows in the curve's colour: no legend box
// is painted over it.
TEST(PlotLegend, EveryPointOfTheCurveShowsInThePicture) {
  for (const LegendCase& c : LegendCases()) {
    SCOPED_TRACE(c.title);
    const std::string png = PlotBytes(c.model, PlotFormat::kPng);
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(png), "PNG"));
    // The frame as drawn: the full one unless the legend took its top.
    const PlotPanel& panel = c.model.panels.front();
    std::vector<double> positions;
    std::vector<double> intensities;
    for (const SpectrumPoint& point : panel.series.front().points) {
      positions.push_back(point.position);
      intensities.push_back(point.intensity);
    }
    const Axis x_axis = AxisFitted(positions);
    QRectF frame = LayoutFor(1).frames.front();
    // The drawn frame's top is the first row, from the top, of the frame's dark left border.
    for (int y = static_cast<int>(frame.top()) - 1; y < frame.bottom(); ++y) {
      if (Dark(image, static_cast<int>(frame.left()), y)) {
        // setTop moves the upper edge and leaves the bottom where it is, as the drawn frame is
        // shorter, not shifted.
        frame.setTop(y);
        break;
      }
    }
    const QPolygonF curve =
        CurveInFrame(frame, panel.series.front(), x_axis, AxisCovering(intensities));
    // The frame's border is drawn over the curve.
    const QRectF inside = frame.adjusted(3, 3, -3, -3);
    for (const QPointF& point : curve) {
      // Points this close to the border are skipped, since the border may hide them.
      if (!inside.contains(point)) continue;
      bool shown = false;
      // Looks at the pixel and its eight neighbours, because coordinates are cut to whole pixels
      // and the frame's top was found only to the nearest row.
      for (int dy = -1; dy <= 1 && !shown; ++dy) {
        for (int dx = -1; dx <= 1 && !shown; ++dx) {
          // In the full curve colour #1f5fbf, blue exceeds red by 191 - 31 = 160. Blended half
          // with white the difference is still 80, well over the limit of 40.
          const QColor pixel =
              image.pixelColor(static_cast<int>(point.x()) + dx, static_cast<int>(point.y()) + dy);
          // Blue, however faint its edge: white, grey and black have none of it.
          shown = pixel.blue() - pixel.red() > 40;
        }
      }
      EXPECT_TRUE(shown) << point.x() << "," << point.y();
      // One missing point is enough to fail the case; the rest would only repeat the message.
      if (!shown) break;
    }
  }
}

TEST(PlotFile, AFailedWriteLeavesNoFileAndSaysWhy) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  // The folder "missing" is not created, so the file cannot be opened for writing.
  const std::string path = drive.File("missing/plot.svg");
  EXPECT_THROW(WritePlot(path, PlotModelOf("a.vxq", SampleConvertedFile())), ExportError);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_THROW(WritePlot(drive.File("plot.jpg"), PlotModel{}), ExportError);
  EXPECT_FALSE(std::filesystem::exists(drive.File("plot.jpg")));
}

}  // namespace
}  // namespace quorvane::inspect
