#include "sample/sample_spectrum.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quorvane::sample {

namespace {

constexpr double kFirstShift = 200.0;
constexpr double kShiftStep = 3.0;
constexpr int kPointCount = 1000;

// Bands of polystyrene: position (cm^-1), height (counts) and half width at half height.
struct Band {
  double centre;
  double height;
  double half_width;
};
constexpr Band kBands[] = {
    {620.9, 420, 5},   {795.8, 160, 6},   {1001.4, 2600, 4}, {1031.8, 720, 5},
    {1155.3, 340, 7},  {1450.5, 300, 10}, {1583.1, 380, 6},  {1602.3, 880, 6},
    {2852.4, 260, 12}, {2904.5, 610, 14}, {3054.7, 1350, 9},
};

double Lorentzian(double x, const Band& band) {
  const double u = (x - band.centre) / band.half_width;
  return band.height / (1.0 + u * u);
}

// Fluorescence of the film: high at small shifts, falling towards large ones.
double Background(double x) {
  return 310.0 + 420.0 * std::exp(-(x - kFirstShift) / 900.0);
}

// A fixed linear congruential sequence gives the same noise on every machine.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const double unit = static_cast<double>(state_ >> 11) / 9007199254740992.0;
    return (unit - 0.5) * 12.0;
  }

 private:
  std::uint64_t state_ = 20261215;
};

void AppendNumber(std::string& text, double value, int decimals) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  text.append(buffer, result.ptr);
}

}  // namespace

std::vector<SpectrumPoint> PolystyreneSpectrum() {
  std::vector<SpectrumPoint> points;
  points.reserve(kPointCount);
  Noise noise;
  for (int i = 0; i < kPointCount; ++i) {
    const double shift = kFirstShift + kShiftStep * i;
    double counts = Background(shift) + noise.Next();
    for (const Band& band : kBands) counts += Lorentzian(shift, band);
    points.push_back({shift, std::round(counts)});
  }
  return points;
}

std::string SpectrumLineText(const SpectrumPoint& point) {
  std::string text;
  AppendNumber(text, point.shift, 1);
  text += ' ';
  AppendNumber(text, point.counts, 0);
  return text;
}

}  // namespace quorvane::sample
