/*
 * Builds an SVG document in one growing string: the constructor writes the opening tag and a white
 * background, each drawing call appends one element, and Document() adds the closing tag to a
 * copy. Elements drawn later cover earlier ones, as SVG paints in document order. Only the content
 * of text elements is escaped, so colours must be plain values such as "#rrggbb".
 */
#include "inspect/svg_canvas.h"

#include <array>
#include <charconv>

namespace quorvane::inspect {
namespace {

// Coordinates with two decimals are finer than any screen needs.
std::string Coordinate(double value) {
  std::array<char, 48> buffer{};
  // std::to_chars ignores the locale, so the decimal separator is a point, as SVG requires: 7.5
  // becomes "7.50".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr);
}

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // Compared as unsigned, because the bytes of a UTF-8 sequence may be negative as plain char
      // and would then turn into question marks.
      default:
        // XML 1.0 allows no control characters other than tab and line ends.
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
  }
  return out;
}

SvgCanvas::SvgCanvas(int width, int height) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  body_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"" +
          Attribute("width", w) + Attribute("height", h) +
          Attribute("viewBox", "0 0 " + w + " " + h) +
          Attribute("font-family", "DejaVu Sans, sans-serif") + Attribute("font-size", "12") +
          ">\n<rect" + Attribute("width", w) + Attribute("height", h) +
          Attribute("fill", "#ffffff") + "/>\n";
}

void SvgCanvas::Line(double x1, double y1, double x2, double y2, const std::string& colour,
                     double width) {
  body_ += "<line" + Attribute("x1", Coordinate(x1)) + Attribute("y1", Coordinate(y1)) +
           Attribute("x2", Coordinate(x2)) + Attribute("y2", Coordinate(y2)) +
           Attribute("stroke", colour) + Attribute("stroke-width", Coordinate(width)) + "/>\n";
}

void SvgCanvas::Polyline(const Points& points, const std::string& colour, double width) {
  std::string list;
  for (const auto& [x, y] : points) {
    if (!list.empty()) list += ' ';
    list += Coordinate(x) + "," + Coordinate(y);
  }
  // Without a fill of "none", SVG would paint the area enclosed by the curve black.
  body_ += "<polyline" + Attribute("points", list) + Attribute("fill", "none") +
           Attribute("stroke", colour) + Attribute("stroke-width", Coordinate(width)) + "/>\n";
}

void SvgCanvas::Text(double x, double y, const std::string& text, Align horizontal,
                     Align vertical) {
  // Indexed by the value of Align, so the order of both arrays must follow its enumerators.
  static constexpr std::array<const char*, 3> kAnchor{"start", "middle", "end"};
  static constexpr std::array<const char*, 3> kBaseline{"hanging", "middle", "auto"};
  body_ += "<text" + Attribute("x", Coordinate(x)) + Attribute("y", Coordinate(y)) +
           Attribute("text-anchor", kAnchor[static_cast<std::size_t>(horizontal)]) +
           Attribute("dominant-baseline", kBaseline[static_cast<std::size_t>(vertical)]) + ">" +
           XmlEscaped(text) + "</text>\n";
}

}  // namespace quorvane::inspect
