#pragma once

#include <QPainter>

#include "inspect/canvas.h"

namespace quorvane::inspect {

// Paints the drawing with Qt's painter, onto a bitmap for PNG output.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  void Line(double x1, double y1, double x2, double y2, const std::string& colour,
            double width) override;
  void Polyline(const Points& points, const std::string& colour, double width) override;
  void Text(double x, double y, const std::string& text, Align horizontal, Align vertical) override;

 private:
  QPainter& painter_;
};

}  // namespace quorvane::inspect
