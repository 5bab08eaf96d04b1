/*
 * Carries out drawing calls on a QPainter that the caller owns and that must outlive the canvas.
 * The constructor sets antialiasing and the font once, and later text relies on that font. Lines,
 * polylines and texts each set their own pen, so they can come in any order.
 */
#include "inspect/painter_canvas.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace quorvane::inspect {
namespace {

QPen PenOf(const std::string& colour, double width) {
  QPen pen{QColor(QString::fromStdString(colour))};
  pen.setWidthF(width);
  return pen;
}

// The text is laid out in a box around its anchor point large enough for any label.
constexpr double kTextBoxWidth = 800;
constexpr double kTextBoxHeight = 40;

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  painter_.setFont(font);
}

void PainterCanvas::Line(double x1, double y1, double x2, double y2, const std::string& colour,
                         double width) {
  painter_.setPen(PenOf(colour, width));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::Polyline(const Points& points, const std::string& colour, double width) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& [x, y] : points) polygon << QPointF(x, y);
  painter_.setPen(PenOf(colour, width));
  painter_.drawPolyline(polygon);
}

void PainterCanvas::Text(double x, double y, const std::string& text, Align horizontal,
                         Align vertical) {
  // The box is shifted so that its aligned edge or centre falls on the anchor, and the matching
  // flag puts the text there. With x = 400 and kMiddle the box spans 0 to 800, centred on 400;
  // with y = 40 and kEnd it spans 0 to 40, the text resting on 40.
  double left = x;
  Qt::Alignment flags = Qt::AlignLeft;
  if (horizontal == Align::kMiddle) {
    left = x - kTextBoxWidth / 2;
    flags = Qt::AlignHCenter;
  } else if (horizontal == Align::kEnd) {
    left = x - kTextBoxWidth;
    flags = Qt::AlignRight;
  }
  double top = y;
  if (vertical == Align::kMiddle) {
    top = y - kTextBoxHeight / 2;
    flags |= Qt::AlignVCenter;
  } else if (vertical == Align::kEnd) {
    top = y - kTextBoxHeight;
    flags |= Qt::AlignBottom;
  } else {
    flags |= Qt::AlignTop;
  }
  painter_.setPen(QColor(Qt::black));
  painter_.drawText(QRectF(left, top, kTextBoxWidth, kTextBoxHeight), static_cast<int>(flags),
                    QString::fromStdString(text));
}

}  // namespace quorvane::inspect
