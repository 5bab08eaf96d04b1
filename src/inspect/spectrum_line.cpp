#include "inspect/spectrum_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace quorvane::inspect {
namespace {

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits from `at`; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

// from_chars would also take "inf", "nan" and hexadecimal forms, so the syntax is checked
// here first.
bool HasDecimalSyntax(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += SkipDigits(text, at);
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (SkipDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

}  // namespace

std::optional<double> ParseDecimalNumber(std::string_view text) {
  if (!HasDecimalSyntax(text)) return std::nullopt;
  // from_chars takes no leading plus sign.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

int LastDigitExponent(std::string_view text) {
  // Exponents beyond this are out of any double's range; the cap keeps the sum from overflowing.
  constexpr int kExponentCap = 100'000;
  int fraction_digits = 0;
  std::size_t at = text.find('.');
  if (at != std::string_view::npos) {
    ++at;
    fraction_digits = static_cast<int>(SkipDigits(text, at));
  }
  int exponent = 0;
  const std::size_t e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::size_t digit = e + 1;
    const bool negative = digit < text.size() && text[digit] == '-';
    if (digit < text.size() && (text[digit] == '-' || text[digit] == '+')) ++digit;
    for (; digit < text.size() && IsDigit(text[digit]); ++digit) {
      exponent = std::min(kExponentCap, exponent * 10 + (text[digit] - '0'));
    }
    if (negative) exponent = -exponent;
  }
  return exponent - std::min(fraction_digits, kExponentCap);
}

std::optional<SpectrumPoint> ParseSpectrumLine(std::string_view line) {
  const std::vector<std::string_view> words = SplitAtBlanks(line);
  if (words.size() != 2) return std::nullopt;
  const std::optional<double> position = ParseDecimalNumber(words[0]);
  const std::optional<double> intensity = ParseDecimalNumber(words[1]);
  if (!position || !intensity) return std::nullopt;
  return SpectrumPoint{*position, *intensity, LastDigitExponent(words[0]),
                       LastDigitExponent(words[1])};
}

}  // namespace quorvane::inspect
