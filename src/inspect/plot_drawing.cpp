/*
 * Lays out and paints a plot of stacked panels with any QPainter, so a bitmap and an SVG share the
 * same geometry. LayoutFor fixes the page size and the frames first; DrawPlot then paints into
 * them. For each panel, PlacePanel settles the final frame and the legend's box before anything is
 * drawn, because a legend that finds no free corner shrinks the frame. The painter's current font
 * is shared state: measuring and drawing must happen under the same one.
 */
#include "inspect/plot_drawing.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>

namespace quorvane::inspect {
namespace {

constexpr int kWidth = 800;
constexpr double kFrameLeft = 100;
// The frame spans x from 100 to 770; the wider left margin holds the intensity tick labels and the
// turned axis label.
constexpr double kFrameRight = kWidth - 30;
constexpr double kFirstFrameTop = 50;
constexpr double kSinglePanelHeight = 380;
constexpr double kStackedPanelHeight = 280;
constexpr double kPanelGap = 40;
constexpr double kBelowFrames = 70;  // tick labels and the position label
constexpr double kTickLength = 5;
constexpr double kTextGap = 4;
constexpr double kLegendPadding = 8;

const QColor kTextColour(0, 0, 0);
const QColor kFrameColour(0, 0, 0);
const QColor kGridColour(221, 221, 221);

enum class Horizontal { kLeft, kCentre, kRight };
enum class Vertical { kTop, kMiddle, kBottom };

// The size is in pixels, not points, so text keeps its proportion to the layout whatever
// resolution the paint device reports. A fraction of a pixel is cut off.
QFont PlotFont(double pixel_size, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(pixel_size));
  font.setBold(bold);
  return font;
}

// Draws `text` so that its box lies at `anchor` as aligned, by computing the baseline.
void DrawText(QPainter& painter, QPointF anchor, const QString& text, Horizontal horizontal,
              Vertical vertical) {
  // Measured with the font set on the painter at this moment, so callers set the font before
  // calling.
  const QFontMetricsF metrics(painter.font());
  const double width = metrics.horizontalAdvance(text);
  double x = anchor.x();
  if (horizontal == Horizontal::kCentre) x -= width / 2;
  if (horizontal == Horizontal::kRight) x -= width;
  // This is the bottom case, and the next two lines override it. The text's box runs from baseline
  // minus ascent to baseline plus descent. With ascent 12 and descent 4, middle alignment puts the
  // baseline 4 below the anchor, and the box reaches 8 to either side of it.
  double baseline = anchor.y() - metrics.descent();
  if (vertical == Vertical::kTop) baseline = anchor.y() + metrics.ascent();
  if (vertical == Vertical::kMiddle)
    baseline = anchor.y() + (metrics.ascent() - metrics.descent()) / 2;
  // Replaces the caller's pen, which is why the drawing loops set theirs again before each line.
  painter.setPen(kTextColour);
  painter.drawText(QPointF(x, baseline), text);
}

double PixelX(const QRectF& frame, const Axis& axis, double value) {
  return frame.left() + axis.Fraction(value) * frame.width();
}
// Pixel rows grow downwards while intensities grow upwards, so the fraction is taken off the
// bottom: in a frame from 50 to 430, a quarter of the axis lies at 430 - 95 = 335.
double PixelY(const QRectF& frame, const Axis& axis, double value) {
  return frame.bottom() - axis.Fraction(value) * frame.height();
}

void DrawPositionTicks(QPainter& painter, const QRectF& frame, const Axis& axis, bool labelled) {
  for (const double tick : axis.ticks) {
    const double x = PixelX(frame, axis, tick);
    painter.setPen(QPen(kGridColour, 1));
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(QPen(kFrameColour, 1));
    // The tick mark points out of the frame, where curves, being clipped to it, cannot cover it.
    painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + kTickLength));
    if (labelled) {
      DrawText(painter, {x, frame.bottom() + kTickLength + kTextGap},
               QString::fromStdString(TickLabel(tick)), Horizontal::kCentre, Vertical::kTop);
    }
  }
}

void DrawIntensityTicks(QPainter& painter, const QRectF& frame, const Axis& axis) {
  for (const double tick : axis.ticks) {
    const double y = PixelY(frame, axis, tick);
    painter.setPen(QPen(kGridColour, 1));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    painter.setPen(QPen(kFrameColour, 1));
    painter.drawLine(QPointF(frame.left() - kTickLength, y), QPointF(frame.left(), y));
    DrawText(painter, {frame.left() - kTickLength - kTextGap, y},
             QString::fromStdString(TickLabel(tick)), Horizontal::kRight, Vertical::kMiddle);
  }
}

// The intensity label reads upwards along the left edge of the picture.
void DrawIntensityLabel(QPainter& painter, const QRectF& frame, const std::string& label) {
  painter.save();
  // After the quarter turn, the text's own downward direction points right on the page. Top
  // alignment therefore keeps the label inside the picture, starting 4 pixels from its left edge.
  painter.translate(kTextGap, frame.center().y());
  painter.rotate(-90);
  DrawText(painter, {0, 0}, QString::fromStdString(label), Horizontal::kCentre, Vertical::kTop);
  painter.restore();
}

void DrawCurves(QPainter& painter, const QRectF& frame, const PlotPanel& panel, const Axis& x_axis,
                const Axis& y_axis) {
  painter.save();
  // Keeps the pen's width and line joins from spilling over the frame. The restore below lifts the
  // clip, without which later tick labels, legends and panels would be cut off.
  painter.setClipRect(frame);
  for (const PlotSeries& series : panel.series) {
    painter.setPen(QPen(QColor(QString::fromStdString(series.colour)), 1.5));
    painter.drawPolyline(CurveInFrame(frame, series, x_axis, y_axis));
  }
  painter.restore();
}

constexpr double kLegendStroke = 24;

// Each series' name with its number of points, as the legend shows it.
std::vector<QString> LegendNames(const PlotPanel& panel) {
  std::vector<QString> names;
  for (const PlotSeries& series : panel.series) {
    names.push_back(QString::fromStdString(series.name) + " (" +
                    QString::number(series.points.size()) + " points)");
  }
  return names;
}

double LegendRow(const QFontMetricsF& metrics) {
  return metrics.height() + 4;
}

// Across, the padding counts three times: before the stroke, between stroke and name, and after
// the name. With a widest name of 100 and two rows of 18, the box is 24 + 24 + 100 = 148 wide and
// 16 + 36 = 52 high.
QSizeF LegendSize(const PlotPanel& panel, const QFontMetricsF& metrics) {
  double widest = 0;
  const std::vector<QString> names = LegendNames(panel);
  for (const QString& name : names) widest = std::max(widest, metrics.horizontalAdvance(name));
  return {kLegendPadding * 3 + kLegendStroke + widest,
          kLegendPadding * 2 + LegendRow(metrics) * static_cast<double>(names.size())};
}

// Whether the segment from `a` to `b` passes through `box`, by clipping it to the box's
// sides one after the other (Liang and Barsky).
bool SegmentMeets(QPointF a, QPointF b, const QRectF& box) {
  double enter = 0;
  double leave = 1;
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double steps[4][2] = {{-dx, a.x() - box.left()},
                              {dx, box.right() - a.x()},
                              {-dy, a.y() - box.top()},
                              {dy, box.bottom() - a.y()}};
  for (const auto& [step, room] : steps) {
    if (step == 0) {
      if (room < 0) return false;  // parallel to this side and outside it
      continue;
    }
    const double at = room / step;
    // A negative step means the segment is heading inwards across this side, so the crossing is an
    // entry; a positive one means it is heading out.
    if (step < 0) {
      enter = std::max(enter, at);
    } else {
      leave = std::min(leave, at);
    }
    if (enter > leave) return false;
  }
  return true;
}

bool CurvesMeet(const std::vector<QPolygonF>& curves, const QRectF& box) {
  for (const QPolygonF& curve : curves) {
    // A single point forms no segment and needs its own test. A curve without points meets
    // nothing.
    if (curve.size() == 1 && box.contains(curve.front())) return true;
    for (qsizetype i = 1; i < curve.size(); ++i) {
      if (SegmentMeets(curve[i - 1], curve[i], box)) return true;
    }
  }
  return false;
}

// A boxed key: a stroke of each series' colour and its name with its number of points.
void DrawLegend(QPainter& painter, const QRectF& box, const PlotPanel& panel) {
  const QFontMetricsF metrics(painter.font());
  const double row = LegendRow(metrics);
  const std::vector<QString> names = LegendNames(panel);
  painter.setPen(QPen(kGridColour.darker(130), 1));
  // The white fill hides grid lines behind the legend. The brush must be cleared again, or the
  // next panel's frame rectangle would be filled white over its curves.
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The half row centres stroke and name in their row: with rows of 18, the first lies 8 + 9 =
    // 17 below the box's top.
    const double y = box.top() + kLegendPadding + row * (static_cast<double>(i) + 0.5);
    const double x = box.left() + kLegendPadding;
    painter.setPen(QPen(QColor(QString::fromStdString(panel.series[i].colour)), 2));
    painter.drawLine(QPointF(x, y), QPointF(x + kLegendStroke, y));
    DrawText(painter, {x + kLegendStroke + kLegendPadding, y}, names[i], Horizontal::kLeft,
             Vertical::kMiddle);
  }
}

std::vector<double> Positions(const PlotModel& model) {
  std::vector<double> positions;
  for (const PlotPanel& panel : model.panels) {
    for (const PlotSeries& series : panel.series) {
      for (const SpectrumPoint& point : series.points) positions.push_back(point.position);
    }
  }
  return positions;
}

std::vector<double> Intensities(const PlotPanel& panel) {
  std::vector<double> intensities;
  for (const PlotSeries& series : panel.series) {
    for (const SpectrumPoint& point : series.points) intensities.push_back(point.intensity);
  }
  return intensities;
}

}  // namespace

// Both the legend's collision test and the drawing use this mapping, so what is tested is what is
// painted.
QPolygonF CurveInFrame(const QRectF& frame, const PlotSeries& series, const Axis& x_axis,
                       const Axis& y_axis) {
  QPolygonF line;
  for (const SpectrumPoint& point : series.points) {
    line << QPointF(PixelX(frame, x_axis, point.position), PixelY(frame, y_axis, point.intensity));
  }
  return line;
}

PanelPlace PlacePanel(const QRectF& frame, const PlotPanel& panel, const Axis& x_axis,
                      QSizeF legend_size) {
  // Built from the same intensities as the axis in DrawPlot; the two must stay alike, or the
  // legend would be tested against curves other than those drawn.
  const Axis y_axis = AxisCovering(Intensities(panel));
  std::vector<QPolygonF> curves;
  for (const PlotSeries& series : panel.series) {
    curves.push_back(CurveInFrame(frame, series, x_axis, y_axis));
  }
  // Clear of the curves by half a pen's width and more.
  constexpr double kClearance = 2;
  // These edges keep the legend 8 pixels inside the frame: one 148 wide in a frame ending at 770
  // starts at 614.
  const double left = frame.left() + kLegendPadding;
  const double right = frame.right() - kLegendPadding - legend_size.width();
  const double top = frame.top() + kLegendPadding;
  const double bottom = frame.bottom() - kLegendPadding - legend_size.height();
  for (const QPointF corner :
       {QPointF(right, top), QPointF(left, top), QPointF(right, bottom), QPointF(left, bottom)}) {
    const QRectF legend(corner, legend_size);
    if (!CurvesMeet(curves, legend.adjusted(-kClearance, -kClearance, kClearance, kClearance))) {
      return {frame, legend};
    }
  }
  QRectF lowered = frame;
  // A legend 52 high in a frame from 50 takes 50 to 102, and the lowered frame starts at 110. The
  // curves are mapped into that smaller frame, so they need no second test.
  lowered.setTop(frame.top() + legend_size.height() + kLegendPadding);
  return {lowered, QRectF(QPointF(right, frame.top()), legend_size)};
}

PlotLayout LayoutFor(std::size_t panel_count) {
  // No panels still yield one frame, because both the height below and DrawPlot read the last
  // frame.
  const std::size_t panels = std::max<std::size_t>(panel_count, 1);
  const double panel_height = panels == 1 ? kSinglePanelHeight : kStackedPanelHeight;
  PlotLayout layout;
  double top = kFirstFrameTop;
  // Two panels take 50 to 330 and 370 to 650; the 70 below the last makes the height 720.
  for (std::size_t i = 0; i < panels; ++i) {
    layout.frames.emplace_back(QPointF(kFrameLeft, top), QPointF(kFrameRight, top + panel_height));
    top += panel_height + kPanelGap;
  }
  layout.size = QSize(kWidth, static_cast<int>(layout.frames.back().bottom() + kBelowFrames));
  return layout;
}

void DrawPlot(const PlotModel& model, const PlotLayout& layout, QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  // A new QImage has undefined pixels, so the whole page is painted first.
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(layout.size)), Qt::white);

  painter.setFont(PlotFont(15, true));
  const QString title = QFontMetricsF(painter.font())
                            .elidedText(QString::fromStdString(model.title), Qt::ElideMiddle,
                                        layout.size.width() - 40);
  DrawText(painter, {layout.size.width() / 2.0, kFirstFrameTop / 2}, title, Horizontal::kCentre,
           Vertical::kMiddle);

  painter.setFont(PlotFont(12));
  // One position axis is fitted to all panels together, so equal positions line up vertically and
  // labels under the lowest frame serve every panel.
  const Axis x_axis = AxisFitted(Positions(model));
  for (std::size_t i = 0; i < model.panels.size() && i < layout.frames.size(); ++i) {
    const PlotPanel& panel = model.panels[i];
    const PanelPlace place = PlacePanel(layout.frames[i], panel, x_axis,
                                        LegendSize(panel, QFontMetricsF(painter.font())));
    // From here on the frame is the one PlacePanel returned, not the layout's, since it may have
    // been lowered to make room for the legend.
    const QRectF& frame = place.frame;
    const Axis y_axis = AxisCovering(Intensities(panel));
    const bool lowest = i + 1 == layout.frames.size();
    DrawPositionTicks(painter, frame, x_axis, lowest);
    DrawIntensityTicks(painter, frame, y_axis);
    DrawCurves(painter, frame, panel, x_axis, y_axis);
    painter.setPen(QPen(kFrameColour, 1));
    // Drawn after grid and curves so that the border stays unbroken on top of them.
    painter.drawRect(frame);
    DrawIntensityLabel(painter, frame, panel.intensity_label);
    DrawLegend(painter, place.legend, panel);
  }
  const QRectF& last = layout.frames.back();
  DrawText(painter, {last.center().x(), layout.size.height() - kTextGap * 2.0}, "Position",
           Horizontal::kCentre, Vertical::kBottom);
}

}  // namespace quorvane::inspect
