#pragma once

#include <string>
#include <vector>

namespace quorvane::sample {

// One point of the sample spectrum: Raman shift in cm^-1 and detector counts.
struct SpectrumPoint {
  double shift = 0;
  double counts = 0;
};

// The Raman spectrum of a polystyrene film under 785 nm excitation: the well-known bands of
// polystyrene on a falling fluorescence background, with a little detector noise. The same
// points every time, so the sample file and the pictures made from it can be compared.
std::vector<SpectrumPoint> PolystyreneSpectrum();

// A point as the text of a spectrum line: the shift with one decimal, a blank and the
// counts as a whole number ("1001.0 2731"), always with a decimal point.
std::string SpectrumLineText(const SpectrumPoint& point);

}  // namespace quorvane::sample
