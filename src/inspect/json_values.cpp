/*
 * Turns two stored numbers into text, a date and a language identifier, each built in a fixed
 * 16-character buffer.
 */
#include "inspect/json_values.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace quorvane::inspect {
namespace {

// 1 January 0001 and 31 December 9999 as day numbers.
constexpr double kFirstDay = -693'593;
constexpr double kLastDay = 2'958'465;

}  // namespace

std::optional<std::string> IsoDateOfDayNumber(double day_number) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too. The
  // bound kLastDay + 1 lets through a time of day on the last date.
  if (!(day_number >= kFirstDay && day_number < kLastDay + 1)) return std::nullopt;
  using namespace std::chrono;
  const sys_days epoch = year{1899} / December / 30;
  // 45000.75 becomes day 45000, 2023-03-15; -0.5 becomes day 0, 1899-12-30.
  const year_month_day date{epoch + days{static_cast<long>(std::trunc(day_number))}};
  std::array<char, 16> text{};
  auto put = [&text](std::size_t at, unsigned value, std::size_t width) {
    for (std::size_t i = width; i-- > 0; value /= 10)
      text[at + i] = static_cast<char>('0' + value % 10);
  };
  put(0, static_cast<unsigned>(static_cast<int>(date.year())), 4);
  text[4] = '-';
  put(5, static_cast<unsigned>(date.month()), 2);
  text[7] = '-';
  put(8, static_cast<unsigned>(date.day()), 2);
  return std::string(text.data(), 10);
}

std::string LanguageIdHex(std::int32_t language_id) {
  // Through the unsigned type a negative value prints as its 32-bit pattern: -1 gives
  // "0xFFFFFFFF", 1033 gives "0x0409".
  const auto bits = static_cast<std::uint32_t>(language_id);
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  std::string hex(digits.data(), result.ptr);
  for (char& c : hex) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  if (hex.size() < 4) hex.insert(0, 4 - hex.size(), '0');
  return "0x" + hex;
}

}  // namespace quorvane::inspect
