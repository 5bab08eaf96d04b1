#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "sample/sample_spectrum.h"

namespace quorvane::sample {

// Where the spectrum is drawn inside the picture, in pixels.
struct PlotArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A chart of the spectrum as the acquisition software shows it: axes with their ticks and
// labels, a light grid and the curve. Text needs a QGuiApplication.
QImage DrawSpectrumPicture(const std::vector<SpectrumPoint>& points, int width, int height);

// The rectangle of DrawSpectrumPicture's chart for a picture of that size.
PlotArea SpectrumPlotArea(int width, int height);

// The picture as a Windows bitmap file (24 bits per pixel).
std::vector<std::uint8_t> BitmapFileBytes(const QImage& image);

}  // namespace quorvane::sample
