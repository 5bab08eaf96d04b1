/*
 * Turns a record and its spectrum into one JCAMP-DX text. Each axis first gets a power of ten by
 * which its values are stored as integers; the header and the data lines share these two scales,
 * so they are settled before any text is written. A JcampWriter then gathers the fields in file
 * order. The data become rows of Y values when the positions form an even grid, and X, Y pairs
 * otherwise.
 */
#include "inspect/jcamp_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "inspect/inspect_errors.h"
#include "inspect/json_values.h"
#include "inspect/number_text.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::inspect {
namespace {

// Counted without the line end, and applied to the rows of Y values only; header fields are not
// wrapped.
constexpr std::size_t kLongestLine = 80;
// Readers that hold the integers in 32 bits still read every value.
constexpr double kLargestInteger = 2'147'483'647;

// A scale of 10^exponent: value = integer * factor.
struct DecimalScale {
  // Negative for decimals: -2 stores hundredths, with a factor of 0.01.
  int exponent = 0;

  double Factor() const { return PowerOfTen(exponent); }
  // Multiplying by an exact power of ten rounds once, dividing by 10^-e would round twice.
  double Scaled(double value) const {
    // At -2, 0.25 becomes 0.25 * 100 = 25; at 3, 25000 becomes 25000 / 1000 = 25.
    return exponent <= 0 ? value * PowerOfTen(-exponent) : value / Factor();
  }
  // Halves round away from zero. The result fits because ScaleFor has limited the largest value.
  std::int64_t Integer(double value) const { return std::llround(Scaled(value)); }
  // What a reader makes of an integer: divided by 10^-e, so 25000 at -5 is exactly 0.25.
  double Value(std::int64_t integer) const {
    const auto as_double = static_cast<double>(integer);
    return exponent <= 0 ? as_double / PowerOfTen(-exponent) : as_double * Factor();
  }
};

// The finest digit any value was written with, coarsened only where the largest value would
// not fit the integers.
DecimalScale ScaleFor(const std::vector<double>& values, const std::vector<int>& exponents) {
  // Needs at least one exponent, which JcampDocument ensures by refusing an empty spectrum.
  // Exponents -1 and -3 start the scale at -3.
  DecimalScale scale{*std::min_element(exponents.begin(), exponents.end())};
  double largest = 0;
  // One factor serves the whole axis, so the largest magnitude decides. For 5,000,000 at -3 the
  // integer would be 5,000,000,000; one step to -2 gives 500,000,000, which fits.
  for (const double value : values) largest = std::max(largest, std::abs(value));
  while (std::abs(scale.Scaled(largest)) > kLargestInteger) ++scale.exponent;
  return scale;
}

// Whether the positions lie on one even grid, each within half a unit of its own last digit.
bool EvenlySpaced(const std::vector<SpectrumPoint>& points, DecimalScale scale) {
  // Two different positions are always even. A single point has no step, and the division below
  // would be by zero.
  if (points.size() < 3) return points.size() == 2 && points[0].position != points[1].position;
  const double first = scale.Scaled(points.front().position);
  const double last = scale.Scaled(points.back().position);
  // Equal ends would give a step of zero, so such a spectrum is written as pairs.
  if (first == last) return false;
  const double step = (last - first) / static_cast<double>(points.size() - 1);
  for (std::size_t k = 0; k < points.size(); ++k) {
    // Positions 1.0, 1.3, 1.7 and 2.0 at scale -1 run from 10 to 20 with a step of 3.33. The
    // second is expected at 13.33 and found at 13, within half a unit; 1.2 would be 1.33 away and
    // fail.
    const double expected = first + step * static_cast<double>(k);
    // A position written more coarsely than the scale may stray further: one without decimals at
    // scale -2 has a unit of 100, so it may be 50 off.
    const double own_unit = PowerOfTen(points[k].position_exponent - scale.exponent);
    // Room for the rounding of doubles, growing with the size of the position.
    const double slack = 1e-9 * std::max(1.0, std::abs(expected));
    if (std::abs(scale.Scaled(points[k].position) - expected) > own_unit / 2 + slack) return false;
  }
  return true;
}

// A user field's text on one line: a line break would start a new field.
std::string OneLine(std::string text) {
  // The bytes are compared as unsigned because, where char is signed, those of non-ASCII UTF-8
  // letters would be negative and turn into spaces.
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return text;
}

// Appends labelled fields and data lines to one string. It keeps a reference to the encoding,
// which must outlive it.
class JcampWriter {
 public:
  explicit JcampWriter(const platform::TextEncoding& encoding) : encoding_(encoding) {}

  void Field(const std::string& label, const std::string& value) {
    // An empty value leaves no blank after the equals sign, as in "##END=".
    text_ += "##" + label + "=" + (value.empty() ? "" : " " + value) + "\n";
  }
  void UserText(const std::string& name, const std::string& ansi) {
    // Decoding comes before the clean-up, so control characters are replaced in the final UTF-8
    // text. The "$" marks a label as user-defined in JCAMP-DX.
    Field("$" + name, OneLine(encoding_.AnsiToUtf8(ansi)));
  }
  void UserNumber(const std::string& name, double value) {
    // NaN and infinity have no number text here and become "?".
    Field("$" + name, std::isfinite(value) ? ShortestText(value) : "?");
  }
  void UserInteger(const std::string& name, std::int64_t value) {
    Field("$" + name, std::to_string(value));
  }
  // Data lines: each starts with its first token, then as many more as fit.
  void DataLine(const std::vector<std::string>& tokens) {
    // `tokens` must hold at least one entry.
    text_ += tokens.front();
    for (std::size_t i = 1; i < tokens.size(); ++i) text_ += " " + tokens[i];
    text_ += "\n";
  }
  std::string& text() { return text_; }
  const platform::TextEncoding& encoding() const { return encoding_; }

 private:
  const platform::TextEncoding& encoding_;
  std::string text_;
};

void AddRecordFields(JcampWriter& jcamp, const RecordFile& record) {
  // Read for both kinds, so `measurement` must be set for a converted record too.
  const records::TMeasurementRecord& measurement = *record.measurement;
  jcamp.UserInteger("x1", measurement.X1());
  jcamp.UserInteger("x2", measurement.X2());
  jcamp.UserInteger("y1", measurement.Y1());
  jcamp.UserInteger("y2", measurement.Y2());
  jcamp.UserNumber("L1", measurement.L1());
  jcamp.UserNumber("L2", measurement.L2());
  jcamp.UserNumber("F1", measurement.F1());
  jcamp.UserNumber("F2", measurement.F2());
  jcamp.UserText("CommaList", measurement.CommaList());
  for (std::size_t n = 1; n <= records::MeasurementLayout::kShortTextCount; ++n) {
    jcamp.UserText("ShortText" + std::to_string(n), measurement.ShortText(n));
  }
  jcamp.UserInteger("Mode", measurement.Mode());
  jcamp.UserInteger("SubMode", measurement.SubMode());
  jcamp.UserInteger("YesNoFlag", measurement.YesNoFlag());
  jcamp.UserInteger("LineCount", measurement.LineCount());
  // `converted` is read only past this point, so a plain measurement may leave it unset.
  if (record.kind != RecordKind::kConverted) return;

  const records::TConvertedRecord& converted = *record.converted;
  using Name = records::TConvertedRecord::Name;
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    const std::string number = std::to_string(copy);
    jcamp.UserText("SystemName" + number, converted.StampedName(Name::kSystem, copy));
    jcamp.UserText("ComputerName" + number, converted.StampedName(Name::kComputer, copy));
    jcamp.UserText("UserName" + number, converted.StampedName(Name::kUser, copy));
  }
  jcamp.UserInteger("LanguageId", converted.LanguageId());
  for (std::size_t number = 1; number <= 3; ++number) {
    const double day = converted.Date(number);
    // A day without a calendar date falls back to its plain number, and one that is not finite to
    // "?".
    const std::optional<std::string> iso = IsoDateOfDayNumber(day);
    jcamp.Field("$Date" + std::to_string(number), iso                  ? *iso
                                                  : std::isfinite(day) ? ShortestText(day)
                                                                       : "?");
  }
  jcamp.UserNumber("NormFactor", converted.NormFactor());
}

void AddEvenlySpacedData(JcampWriter& jcamp, const std::vector<SpectrumPoint>& points,
                         DecimalScale x_scale, DecimalScale y_scale) {
  const double first = points.front().position;
  // EvenlySpaced has passed, so there are at least two points and the divisor is not zero. The
  // step comes from the unrounded positions.
  const double step = (points.back().position - first) / static_cast<double>(points.size() - 1);
  jcamp.Field("DELTAX", ShortestText(step));
  jcamp.Field("XYDATA", "(X++(Y..Y))");
  std::size_t k = 0;
  while (k < points.size()) {
    // The X checkpoint is the position of the line's first Y on the even grid.
    std::vector<std::string> tokens{
        std::to_string(x_scale.Integer(first + step * static_cast<double>(k)))};
    std::size_t length = tokens.front().size();
    while (k < points.size()) {
      std::string y = std::to_string(y_scale.Integer(points[k].intensity));
      // The first Y is taken whatever its length, so every round of the outer loop moves on. With
      // a 4-character X and 5-character Ys, twelve fit (4 + 12 * 6 = 76); a thirteenth would make
      // 82 and is worked out again for the next line.
      if (tokens.size() > 1 && length + 1 + y.size() > kLongestLine) break;
      length += 1 + y.size();
      tokens.push_back(std::move(y));
      ++k;
    }
    jcamp.DataLine(tokens);
  }
}

void AddPairData(JcampWriter& jcamp, const std::vector<SpectrumPoint>& points, DecimalScale x_scale,
                 DecimalScale y_scale) {
  jcamp.Field("XYDATA", "(XY..XY)");
  for (const SpectrumPoint& point : points) {
    // Position 1.25 at scale -2 with intensity 300 at scale 0 gives "125, 300".
    jcamp.DataLine({std::to_string(x_scale.Integer(point.position)) + ", " +
                    std::to_string(y_scale.Integer(point.intensity))});
  }
}

}  // namespace

std::string JcampDocument(const std::string& title, const RecordFile& record,
                          const SpectrumLines& lines, const platform::TextEncoding& encoding) {
  const std::vector<SpectrumPoint> points = PointsOf(lines);
  // Must precede the scales, the minimum and maximum and the first and last point, which all need
  // at least one point.
  if (points.empty()) throw ExportError("The spectrum has no line with two numbers to export");

  std::vector<double> positions, intensities;
  std::vector<int> position_exponents, intensity_exponents;
  for (const SpectrumPoint& point : points) {
    positions.push_back(point.position);
    intensities.push_back(point.intensity);
    position_exponents.push_back(point.position_exponent);
    intensity_exponents.push_back(point.intensity_exponent);
  }
  const DecimalScale x_scale = ScaleFor(positions, position_exponents);
  const DecimalScale y_scale = ScaleFor(intensities, intensity_exponents);
  // The header states the values as the data gives them back.
  const auto y_as_read = [&y_scale](double y) { return y_scale.Value(y_scale.Integer(y)); };
  // Both are iterators into `intensities`, which must not change before MINY and MAXY are written.
  const auto [lowest, highest] = std::minmax_element(intensities.begin(), intensities.end());

  JcampWriter jcamp(encoding);
  jcamp.Field("TITLE", OneLine(title));
  jcamp.Field("JCAMP-DX", "5.01");
  jcamp.Field("DATA TYPE", "SPECTRUM");
  jcamp.Field("ORIGIN", "Quorvane " + std::string(record.kind == RecordKind::kConverted
                                                      ? "converted record"
                                                      : "measurement record"));
  jcamp.Field("OWNER", record.kind == RecordKind::kConverted
                           ? OneLine(encoding.AnsiToUtf8(record.converted->StampedName(
                                 records::TConvertedRecord::Name::kUser, 1)))
                           : "");
  AddRecordFields(jcamp, record);
  jcamp.Field("XUNITS", "ARBITRARY UNITS");
  jcamp.Field("YUNITS", "ARBITRARY UNITS");
  jcamp.Field("XFACTOR", ShortestText(x_scale.Factor()));
  jcamp.Field("YFACTOR", ShortestText(y_scale.Factor()));
  // The positions are stated as read from the record, without the rounding that the Y fields go
  // through.
  jcamp.Field("FIRSTX", ShortestText(points.front().position));
  jcamp.Field("LASTX", ShortestText(points.back().position));
  // At scale -2 an intensity of 1.234 is stored as 123, so the header says 1.23.
  jcamp.Field("FIRSTY", ShortestText(y_as_read(points.front().intensity)));
  jcamp.Field("MINY", ShortestText(y_as_read(*lowest)));
  jcamp.Field("MAXY", ShortestText(y_as_read(*highest)));
  jcamp.Field("NPOINTS", std::to_string(points.size()));
  // Tested with the same X scale that writes the data. DELTAX appears only in the even form, as
  // pairs have no common step.
  if (EvenlySpaced(points, x_scale)) {
    AddEvenlySpacedData(jcamp, points, x_scale, y_scale);
  } else {
    AddPairData(jcamp, points, x_scale, y_scale);
  }
  jcamp.Field("END", "");
  // text() returns a reference, so the move avoids copying the document; the writer is not used
  // afterwards.
  return std::move(jcamp.text());
}

}  // namespace quorvane::inspect
