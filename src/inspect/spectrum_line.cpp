#include "inspect/spectrum_line.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "text/decimal_syntax.h"

namespace quorvane::inspect {
namespace {

std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && text::IsBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !text::IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// A value a double cannot hold, too small as well as too large, gives no point.
constexpr text::DecimalUnderflow kUnderflow = text::DecimalUnderflow::kIsRejected;

// The decimal exponent of the number's last digit.
int LastDigitExponentOf(const text::DecimalNumber& number) {
  // Exponents beyond this are out of any double's range; the cap keeps the sum from overflowing.
  constexpr std::int64_t kExponentCap = 100'000;
  const std::int64_t exponent = std::clamp(number.exponent, -kExponentCap, kExponentCap);
  const auto fraction_digits =
      std::min(static_cast<std::int64_t>(number.fraction_digits), kExponentCap);
  return static_cast<int>(exponent - fraction_digits);
}

// The value and the place of its last digit of one number, or nothing.
std::optional<std::pair<double, int>> ReadNumber(std::string_view text) {
  const std::optional<text::DecimalNumber> number = text::ScanDecimal(text);
  if (!number) return std::nullopt;
  const std::optional<double> value = text::DecimalValue<double>(*number, kUnderflow);
  if (!value) return std::nullopt;
  return std::pair{*value, LastDigitExponentOf(*number)};
}

}  // namespace

std::optional<double> ParseDecimalNumber(std::string_view text) {
  return text::ParseDecimal<double>(text, kUnderflow);
}

int LastDigitExponent(std::string_view text) {
  const std::optional<text::DecimalNumber> number = text::ScanDecimal(text);
  return number ? LastDigitExponentOf(*number) : 0;
}

std::optional<SpectrumPoint> ParseSpectrumLine(std::string_view line) {
  const std::vector<std::string_view> words = SplitAtBlanks(line);
  if (words.size() != 2) return std::nullopt;
  const auto position = ReadNumber(words[0]);
  const auto intensity = ReadNumber(words[1]);
  if (!position || !intensity) return std::nullopt;
  return SpectrumPoint{position->first, intensity->first, position->second, intensity->second};
}

}  // namespace quorvane::inspect
