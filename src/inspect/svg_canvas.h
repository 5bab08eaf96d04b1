#pragma once

#include <string>

#include "inspect/canvas.h"

namespace quorvane::inspect {

// Writes the drawing as an SVG document by hand: lines, polylines and text are all a plot
// needs, and no SVG library is required.
class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int width, int height);

  void Line(double x1, double y1, double x2, double y2, const std::string& colour,
            double width) override;
  void Polyline(const Points& points, const std::string& colour, double width) override;
  void Text(double x, double y, const std::string& text, Align horizontal, Align vertical) override;

  // The complete document.
  std::string Document() const { return body_ + "</svg>\n"; }

 private:
  std::string body_;
};

// Text with the characters that XML gives a meaning escaped.
std::string XmlEscaped(const std::string& text);

}  // namespace quorvane::inspect
