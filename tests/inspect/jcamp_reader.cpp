/*
 * Parses a JCAMP-DX text into a JcampSpectrum and throws JcampFormatError at the first thing that
 * does not fit. ReadJcamp makes one pass that sorts lines into labelled fields and raw data lines,
 * then lets ReadEvenlySpaced or ReadPairs turn the data into x and y. CheckHeader comes last,
 * because it compares the stated counts and ranges with the finished points. Numeric fields stay
 * text until Field converts them.
 */
#include "jcamp_reader.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace quorvane::inspect::testing {
namespace {

// A final line break adds no empty line, which matters because ReadJcamp rejects even an empty
// line after ##END=.
std::vector<std::string> SplitLines(const std::string& document) {
  std::vector<std::string> lines;
  std::istringstream stream(document);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

double Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: \"12x\" stops at the x and throws, as does a value out of
  // range for a double.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw JcampFormatError("not an AFFN number: '" + text + "'");
  }
  return value;
}

// AFFN fields are separated by blanks or commas.
std::vector<double> Numbers(const std::string& line) {
  std::vector<double> numbers;
  std::string token;
  // The added blank flushes the last token. Runs of separators yield no empty fields, so \"100,
  // 2\" gives two numbers.
  for (const char c : line + " ") {
    if (c == ' ' || c == ',') {
      if (!token.empty()) numbers.push_back(Number(token));
      token.clear();
    } else {
      token += c;
    }
  }
  return numbers;
}

double Field(const JcampSpectrum& spectrum, const std::string& label) {
  const auto found = spectrum.fields.find(label);
  if (found == spectrum.fields.end()) throw JcampFormatError("##" + label + " is missing");
  return Number(found->second);
}

void CheckNear(double stated, double actual, double tolerance, const std::string& what) {
  // Written as a negated `<=` so that a NaN on either side fails; `>` would let it pass.
  if (!(std::abs(stated - actual) <= tolerance)) {
    std::ostringstream message;
    message.precision(17);
    message << what << " says " << stated << " but the data gives " << actual;
    throw JcampFormatError(message.str());
  }
}

// The X at the start of a line is only a checkpoint; the stored X values come from FIRSTX and
// DELTAX. With both at 100, the line \"100 2 8\" yields X 100 and 200, and the next line must
// start at 300.
void ReadEvenlySpaced(JcampSpectrum& spectrum, const std::vector<std::string>& lines) {
  const double first_x = Field(spectrum, "FIRSTX");
  const double delta_x = Field(spectrum, "DELTAX");
  const double x_factor = Field(spectrum, "XFACTOR");
  const double y_factor = Field(spectrum, "YFACTOR");
  for (const std::string& line : lines) {
    const std::vector<double> numbers = Numbers(line);
    if (numbers.size() < 2) throw JcampFormatError("a data line without a Y: " + line);
    const double expected_x = first_x + delta_x * static_cast<double>(spectrum.y.size());
    // A written X may be off by half a unit of XFACTOR through rounding; the factor 1 + 1e-9
    // absorbs floating-point error at exactly half.
    CheckNear(numbers[0] * x_factor, expected_x, x_factor / 2 * (1 + 1e-9), "X checkpoint");
    for (std::size_t i = 1; i < numbers.size(); ++i) {
      // y.size() is the index of the new point, so X must be added before Y; the other order would
      // shift each X by one DELTAX.
      spectrum.x.push_back(first_x + delta_x * static_cast<double>(spectrum.y.size()));
      spectrum.y.push_back(numbers[i] * y_factor);
    }
  }
}

void ReadPairs(JcampSpectrum& spectrum, const std::vector<std::string>& lines) {
  const double x_factor = Field(spectrum, "XFACTOR");
  const double y_factor = Field(spectrum, "YFACTOR");
  std::vector<double> numbers;
  for (const std::string& line : lines) {
    for (const double number : Numbers(line)) numbers.push_back(number);
  }
  // Checked over all lines together, so a pair may be split across a line break.
  if (numbers.size() % 2 != 0) throw JcampFormatError("an X without its Y");
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    spectrum.x.push_back(numbers[i] * x_factor);
    spectrum.y.push_back(numbers[i + 1] * y_factor);
  }
}

void CheckHeader(const JcampSpectrum& spectrum) {
  const double count = Field(spectrum, "NPOINTS");
  // The empty case must throw here, before front() and back() are used below.
  if (count != static_cast<double>(spectrum.y.size()) || spectrum.y.empty()) {
    throw JcampFormatError("##NPOINTS does not match the data");
  }
  const double x_unit = Field(spectrum, "XFACTOR");
  CheckNear(Field(spectrum, "FIRSTX"), spectrum.x.front(), x_unit, "##FIRSTX");
  // For evenly spaced data the first X is FIRSTX itself, so it is this check that exposes a DELTAX
  // or point count that does not fit.
  CheckNear(Field(spectrum, "LASTX"), spectrum.x.back(), x_unit, "##LASTX");
  // The header's Y values are compared with Y after scaling, so the tolerance is a tiny part of
  // one YFACTOR step.
  const double y_tolerance = Field(spectrum, "YFACTOR") * 1e-6;
  double lowest = spectrum.y.front();
  double highest = spectrum.y.front();
  for (const double y : spectrum.y) {
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  CheckNear(Field(spectrum, "FIRSTY"), spectrum.y.front(), y_tolerance, "##FIRSTY");
  CheckNear(Field(spectrum, "MINY"), lowest, y_tolerance, "##MINY");
  CheckNear(Field(spectrum, "MAXY"), highest, y_tolerance, "##MAXY");
}

}  // namespace

JcampSpectrum ReadJcamp(const std::string& document) {
  const std::vector<std::string> lines = SplitLines(document);
  JcampSpectrum spectrum;
  std::vector<std::string> data;
  bool in_data = false;
  bool ended = false;
  for (const std::string& line : lines) {
    // Counts bytes without the line break.
    if (line.size() > 80) throw JcampFormatError("a line longer than 80 characters: " + line);
    if (ended) throw JcampFormatError("text after ##END=");
    if (!line.starts_with("##")) {
      if (!in_data) throw JcampFormatError("a line outside any labelled record: " + line);
      data.push_back(line);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) throw JcampFormatError("a label without '=': " + line);
    // For \"##TITLE= c.vxq\" the equals sign is at 7, so five characters from 2 give TITLE. Only
    // the first equals sign splits; later ones belong to the value.
    const std::string label = line.substr(2, equals - 2);
    std::string value = line.substr(equals + 1);
    if (value.starts_with(' ')) value.erase(0, 1);
    if (spectrum.fields.contains(label)) throw JcampFormatError("##" + label + " twice");
    spectrum.fields[label] = value;
    // Set anew at each label, so whatever label follows XYDATA closes the data block.
    in_data = label == "XYDATA";
    if (in_data) spectrum.data_form = value;
    ended = label == "END";
  }
  if (!ended) throw JcampFormatError("no ##END=");
  // A missing label reads as an empty string here and fails the same way as a wrong version.
  if (spectrum.fields["JCAMP-DX"] != "5.01") throw JcampFormatError("not JCAMP-DX 5.01");
  for (const char* label : {"TITLE", "DATA TYPE", "ORIGIN", "OWNER", "XUNITS", "YUNITS"}) {
    if (!spectrum.fields.contains(label)) throw JcampFormatError(std::string("no ##") + label);
  }
  if (spectrum.data_form == "(X++(Y..Y))" && spectrum.fields.contains("XYDATA")) {
    ReadEvenlySpaced(spectrum, data);
  } else if (spectrum.data_form == "(XY..XY)" && spectrum.fields.contains("XYDATA")) {
    ReadPairs(spectrum, data);
  } else {
    throw JcampFormatError("no data in a form this reader knows: " + spectrum.data_form);
  }
  CheckHeader(spectrum);
  return spectrum;
}

}  // namespace quorvane::inspect::testing
