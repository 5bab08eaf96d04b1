#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::inspect::testing {

// A JCAMP-DX reader for what a test needs to check: labelled data records, AFFN numbers,
// ##XYDATA=(X++(Y..Y)) and ##XYDATA=(XY..XY). It checks what common readers check: the
// header counts and ranges against the data, the X checkpoint at the start of every data
// line, and lines of at most 80 characters; anything it does not follow is an error.
struct JcampSpectrum {
  // Labels as written, without "##" (for example "TITLE", "$NormFactor"), and their values
  // with the blank after "=" removed.
  std::map<std::string, std::string> fields;
  std::string data_form;  // "(X++(Y..Y))" or "(XY..XY)"
  std::vector<double> x;
  std::vector<double> y;
};

class JcampFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws JcampFormatError.
JcampSpectrum ReadJcamp(const std::string& document);

}  // namespace quorvane::inspect::testing
