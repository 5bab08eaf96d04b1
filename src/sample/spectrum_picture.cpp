/*
 * Paints a spectrum as a chart into an off-screen image and turns a finished image into BMP bytes.
 * The plot rectangle follows from the picture's size and the axis ranges from the points; one
 * mapping built from both places the grid, the ticks and the curve, so they agree to the pixel.
 * The grid goes down first, then the captions and last the curve, which therefore lies on top.
 */
#include "sample/spectrum_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

namespace quorvane::sample {

namespace {

constexpr double kShiftTick = 500.0;
constexpr double kCountsTick = 500.0;

struct Ranges {
  double first_shift;
  double last_shift;
  double top_counts;
};

// Takes the ends of the shift axis from the first and last point, so the points must be sorted by
// rising shift; only the counts are searched for their maximum. The search starts at one tick,
// which keeps top_counts at 500 or more and the division in ChartMapping::Y away from zero.
Ranges RangesOf(const std::vector<SpectrumPoint>& points) {
  double top = kCountsTick;
  for (const SpectrumPoint& point : points) top = std::max(top, point.counts);
  // No points give the axis 0 to 1, and a single point at 1000 gives 1000 to 1001, so the width
  // that ChartMapping::X divides by stays above zero. For the height, a maximum of 2731 becomes
  // ceil(5.462) * 500 = 3000, and exactly 3000 stays 3000.
  const double first = points.empty() ? 0.0 : points.front().shift;
  const double last = points.empty() ? 1.0 : points.back().shift;
  // The vertical axis ends at the next whole tick above the highest point.
  return {first, last > first ? last : first + 1.0, std::ceil(top / kCountsTick) * kCountsTick};
}

class ChartMapping {
 public:
  ChartMapping(const PlotArea& area, const Ranges& ranges) : area_(area), ranges_(ranges) {}
  double X(double shift) const {
    return area_.left + (shift - ranges_.first_shift) / (ranges_.last_shift - ranges_.first_shift) *
                            (area_.right - area_.left);
  }
  // Pixel rows count downwards, hence the subtraction from the bottom edge. With top 26, bottom
  // 260 and top_counts 3000, a value of 1500 lands at 260 - 0.5 * 234 = 143.
  double Y(double counts) const {
    return area_.bottom - counts / ranges_.top_counts * (area_.bottom - area_.top);
  }

 private:
  PlotArea area_;
  Ranges ranges_;
};

void DrawGridAndTicks(QPainter& painter, const PlotArea& area, const Ranges& ranges,
                      const ChartMapping& map) {
  const QPen grid(QColor(0xdd, 0xe2, 0xea), 1);
  const QPen axis(QColor(0x33, 0x33, 0x33), 1);
  // Starts at the first multiple of 500 inside the range: a first shift of 620 gives ceil(1.24) *
  // 500 = 1000. Multiples of 500 are exact in a double, so the repeated addition doesn't drift
  // past the last tick.
  for (double shift = std::ceil(ranges.first_shift / kShiftTick) * kShiftTick;
       shift <= ranges.last_shift; shift += kShiftTick) {
    const double x = map.X(shift);
    painter.setPen(grid);
    painter.drawLine(QPointF(x, area.top), QPointF(x, area.bottom));
    painter.setPen(axis);
    painter.drawLine(QPointF(x, area.bottom), QPointF(x, area.bottom + 4));
    painter.drawText(QRectF(x - 30, area.bottom + 5, 60, 14), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(static_cast<int>(shift)));
  }
  for (double counts = 0; counts <= ranges.top_counts; counts += kCountsTick) {
    const double y = map.Y(counts);
    painter.setPen(grid);
    painter.drawLine(QPointF(area.left, y), QPointF(area.right, y));
    painter.setPen(axis);
    painter.drawLine(QPointF(area.left - 4, y), QPointF(area.left, y));
    painter.drawText(QRectF(0, y - 7, area.left - 7, 14), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(static_cast<int>(counts)));
  }
  painter.setPen(axis);
  painter.drawRect(QRectF(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

void DrawLabels(QPainter& painter, const PlotArea& area, int height) {
  painter.setPen(QColor(0x22, 0x22, 0x22));
  painter.drawText(QRectF(area.left, 4, area.right - area.left, 18),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Polystyrene film, 785 nm, 10 s x 3"));
  painter.drawText(QRectF(area.left, height - 18, area.right - area.left, 16), Qt::AlignHCenter,
                   QStringLiteral("Raman shift (cm\u207b\u00b9)"));
  // Moving the origin before turning makes the text rotate about its own centre, at the middle of
  // the left edge. Without the restore the clip and the curve drawn later would be turned as well.
  painter.save();
  painter.translate(12, (area.top + area.bottom) / 2.0);
  painter.rotate(-90);
  painter.drawText(QRectF(-60, -8, 120, 16), Qt::AlignCenter, QStringLiteral("Counts"));
  painter.restore();
}

void DrawCurve(QPainter& painter, const std::vector<SpectrumPoint>& points,
               const ChartMapping& map) {
  if (points.empty()) return;
  QPainterPath curve;
  curve.moveTo(map.X(points.front().shift), map.Y(points.front().counts));
  // Visits the first point again, which adds only a segment of no length.
  for (const SpectrumPoint& point : points) curve.lineTo(map.X(point.shift), map.Y(point.counts));
  painter.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 1.2));
  painter.drawPath(curve);
}

}  // namespace

// The margins hold the text: 58 on the left for the counts, 26 above for the title, 40 below for
// the tick numbers and the axis caption. A 640 x 480 picture gives 58, 26, 626, 440; the rectangle
// has a positive size only above 72 x 66.
PlotArea SpectrumPlotArea(int width, int height) {
  return {58, 26, width - 14, height - 40};
}

QImage DrawSpectrumPicture(const std::vector<SpectrumPoint>& points, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const PlotArea area = SpectrumPlotArea(width, height);
  const Ranges ranges = RangesOf(points);
  const ChartMapping map(area, ranges);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  painter.setFont(font);
  DrawGridAndTicks(painter, area, ranges, map);
  DrawLabels(painter, area, height);
  // Set only now, because tick marks, numbers and captions lie outside the plot rectangle and
  // would be cut off. From here on only the curve is drawn.
  painter.setClipRect(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
  DrawCurve(painter, points, map);
  return image;
}

std::vector<std::uint8_t> BitmapFileBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  return {bytes.begin(), bytes.end()};
}

}  // namespace quorvane::sample
