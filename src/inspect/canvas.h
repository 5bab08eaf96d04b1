#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvane::inspect {

// The few drawing operations a plot needs, so that the same drawing code writes an SVG
// document and paints a bitmap. Coordinates are pixels from the top left corner; colours
// are "#rrggbb"; texts are UTF-8.
class Canvas {
 public:
  enum class Align { kStart, kMiddle, kEnd };
  using Points = std::vector<std::pair<double, double>>;

  virtual ~Canvas() = default;
  virtual void Line(double x1, double y1, double x2, double y2, const std::string& colour,
                    double width) = 0;
  virtual void Polyline(const Points& points, const std::string& colour, double width) = 0;
  // Places the text so that the point (x, y) lies at its horizontal and vertical alignment.
  virtual void Text(double x, double y, const std::string& text, Align horizontal,
                    Align vertical) = 0;
};

}  // namespace quorvane::inspect
