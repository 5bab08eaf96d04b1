/*
 * Lays out and paints a plot of one or more stacked panels. LayoutFor fixes the frames and the
 * page size, and DrawPlot then fits one position axis to the points of all panels and an intensity
 * axis to each panel's own. The helpers map values to pixels through those axes and share the
 * painter's state: they measure text with its current font, so the font must be set before they
 * run, and each sets the pen it needs. Within a panel the painting order decides what covers what.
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

// Sized in pixels, so that text keeps its proportion to the pixel layout whatever the device's
// resolution; a fraction of a pixel is dropped.
QFont PlotFont(double pixel_size, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(pixel_size));
  font.setBold(bold);
  return font;
}

// Draws `text` so that its box lies at `anchor` as aligned, by computing the baseline.
void DrawText(QPainter& painter, QPointF anchor, const QString& text, Horizontal horizontal,
              Vertical vertical) {
  const QFontMetricsF metrics(painter.font());
  const double width = metrics.horizontalAdvance(text);
  double x = anchor.x();
  if (horizontal == Horizontal::kCentre) x -= width / 2;
  if (horizontal == Horizontal::kRight) x -= width;
  // Starts from kBottom, where the descent ends at the anchor. For kMiddle with an ascent of 12
  // and a descent of 4 the baseline lies 4 below the anchor, so the text reaches 8 to either side
  // of it.
  double baseline = anchor.y() - metrics.descent();
  if (vertical == Vertical::kTop) baseline = anchor.y() + metrics.ascent();
  if (vertical == Vertical::kMiddle)
    baseline = anchor.y() + (metrics.ascent() - metrics.descent()) / 2;
  painter.setPen(kTextColour);
  painter.drawText(QPointF(x, baseline), text);
}

double PixelX(const QRectF& frame, const Axis& axis, double value) {
  return frame.left() + axis.Fraction(value) * frame.width();
}
// Pixel rows grow downwards, so the fraction is taken off the bottom edge: in a frame from 50 to
// 430 a fraction of 0.25 gives 430 - 95 = 335.
double PixelY(const QRectF& frame, const Axis& axis, double value) {
  return frame.bottom() - axis.Fraction(value) * frame.height();
}

void DrawPositionTicks(QPainter& painter, const QRectF& frame, const Axis& axis, bool labelled) {
  for (const double tick : axis.ticks) {
    const double x = PixelX(frame, axis, tick);
    // The pen is set anew on every round because the grid line, the tick mark and DrawText each
    // change it.
    painter.setPen(QPen(kGridColour, 1));
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(QPen(kFrameColour, 1));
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
  // The origin moves to the left edge first and is then turned, so the label is drawn at {0, 0}.
  // After the turn the text's downward direction points right on the page, so kTop keeps the label
  // inside the picture.
  painter.translate(kTextGap, frame.center().y());
  painter.rotate(-90);
  DrawText(painter, {0, 0}, QString::fromStdString(label), Horizontal::kCentre, Vertical::kTop);
  painter.restore();
}

void DrawCurves(QPainter& painter, const QRectF& frame, const PlotPanel& panel, const Axis& x_axis,
                const Axis& y_axis) {
  painter.save();
  // Keeps strokes inside the frame, since the position axis may end exactly at the outermost
  // points. The restore below lifts the clip, without which the tick labels of the next panel
  // would be cut away.
  painter.setClipRect(frame);
  for (const PlotSeries& series : panel.series) {
    QPolygonF line;
    for (const SpectrumPoint& point : series.points) {
      line << QPointF(PixelX(frame, x_axis, point.position),
                      PixelY(frame, y_axis, point.intensity));
    }
    painter.setPen(QPen(QColor(QString::fromStdString(series.colour)), 1.5));
    painter.drawPolyline(line);
  }
  painter.restore();
}

// A boxed key in the frame's top right corner: a stroke of each series' colour and its name
// with its number of points.
void DrawLegend(QPainter& painter, const QRectF& frame, const PlotPanel& panel) {
  constexpr double kStroke = 24;
  const QFontMetricsF metrics(painter.font());
  const double row = metrics.height() + 4;
  std::vector<QString> names;
  double widest = 0;
  for (const PlotSeries& series : panel.series) {
    names.push_back(QString::fromStdString(series.name) + " (" +
                    QString::number(series.points.size()) + " points)");
    widest = std::max(widest, metrics.horizontalAdvance(names.back()));
  }
  // Three paddings: before the stroke, between stroke and name, and after the name. With a widest
  // name of 120 the box is 24 + 24 + 120 = 168 wide.
  const double width = kLegendPadding * 3 + kStroke + widest;
  const double height = kLegendPadding * 2 + row * static_cast<double>(names.size());
  const QRectF box(frame.right() - kLegendPadding - width, frame.top() + kLegendPadding, width,
                   height);
  painter.setPen(QPen(kGridColour.darker(130), 1));
  // The white fill hides the curves and grid behind the key. The brush must be cleared again
  // afterwards, or the drawRect that outlines the next panel's frame would paint over its curves.
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The half puts the stroke and name in the middle of their row. Names were gathered in series
    // order, so index i fits both lists.
    const double y = box.top() + kLegendPadding + row * (static_cast<double>(i) + 0.5);
    const double x = box.left() + kLegendPadding;
    painter.setPen(QPen(QColor(QString::fromStdString(panel.series[i].colour)), 2));
    painter.drawLine(QPointF(x, y), QPointF(x + kStroke, y));
    DrawText(painter, {x + kStroke + kLegendPadding, y}, names[i], Horizontal::kLeft,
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

PlotLayout LayoutFor(std::size_t panel_count) {
  // No panels still gives one empty frame, so that frames.back() is valid here and in DrawPlot.
  const std::size_t panels = std::max<std::size_t>(panel_count, 1);
  const double panel_height = panels == 1 ? kSinglePanelHeight : kStackedPanelHeight;
  PlotLayout layout;
  double top = kFirstFrameTop;
  for (std::size_t i = 0; i < panels; ++i) {
    layout.frames.emplace_back(QPointF(kFrameLeft, top), QPointF(kFrameRight, top + panel_height));
    top += panel_height + kPanelGap;
  }
  // Measured from the last frame's bottom, so the gap added after it does not count: 50 + 380 + 70
  // = 500 for one panel, 50 + 280 + 40 + 280 + 70 = 720 for two.
  layout.size = QSize(kWidth, static_cast<int>(layout.frames.back().bottom() + kBelowFrames));
  return layout;
}

void DrawPlot(const PlotModel& model, const PlotLayout& layout, QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(layout.size)), Qt::white);

  painter.setFont(PlotFont(15, true));
  // Measured with the bold font set just above. Leaving 40 pixels free keeps the centred title at
  // least 20 from either side.
  const QString title = QFontMetricsF(painter.font())
                            .elidedText(QString::fromStdString(model.title), Qt::ElideMiddle,
                                        layout.size.width() - 40);
  DrawText(painter, {layout.size.width() / 2.0, kFirstFrameTop / 2}, title, Horizontal::kCentre,
           Vertical::kMiddle);

  painter.setFont(PlotFont(12));
  // Shared by all panels, so that equal positions line up vertically and only the lowest frame
  // needs tick labels.
  const Axis x_axis = AxisFitted(Positions(model));
  for (std::size_t i = 0; i < model.panels.size() && i < layout.frames.size(); ++i) {
    const PlotPanel& panel = model.panels[i];
    const QRectF& frame = layout.frames[i];
    const Axis y_axis = AxisCovering(Intensities(panel));
    const bool lowest = i + 1 == layout.frames.size();
    // Grid first, so that the curves lie over it; the frame's outline follows the curves, and the
    // legend comes last to stay readable on top.
    DrawPositionTicks(painter, frame, x_axis, lowest);
    DrawIntensityTicks(painter, frame, y_axis);
    DrawCurves(painter, frame, panel, x_axis, y_axis);
    painter.setPen(QPen(kFrameColour, 1));
    painter.drawRect(frame);
    DrawIntensityLabel(painter, frame, panel.intensity_label);
    DrawLegend(painter, frame, panel);
  }
  // Needs a layout with at least one frame, which LayoutFor provides.
  const QRectF& last = layout.frames.back();
  DrawText(painter, {last.center().x(), layout.size.height() - kTextGap * 2.0}, "Position",
           Horizontal::kCentre, Vertical::kBottom);
}

}  // namespace quorvane::inspect
