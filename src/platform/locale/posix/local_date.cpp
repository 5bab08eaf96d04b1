/*
 * Formats dates through ICU and reads the local day from the C library. A day number becomes text
 * in two steps: one formatter is opened only to learn the locale's short date pattern, and a
 * second is opened with that pattern once its year is widened. Both work in UTC, so the computer's
 * time zone cannot move the date.
 */
#include "platform/locale/local_date.h"

#include <unicode/udat.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

#include "platform/locale/user_locale.h"

namespace quorvane::platform {
namespace {

// 1 January 1970 counted from 30 December 1899.
constexpr long long kUnixEpochDay = 25569;
constexpr double kMillisecondsPerDay = 86'400'000.0;

std::u16string ShortDatePattern(const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
      udat_open(UDAT_NONE, UDAT_SHORT, locale.c_str(), u"UTC", -1, nullptr, 0, &status),
      &udat_close);
  // A locale whose pattern cannot be had, or does not fit in 64 units, still gets a pattern, day
  // first.
  if (U_FAILURE(status)) return u"dd/MM/yyyy";
  std::array<UChar, 64> pattern{};
  const int32_t length = udat_toPattern(format.get(), false, pattern.data(),
                                        static_cast<int32_t>(pattern.size()), &status);
  if (U_FAILURE(status)) return u"dd/MM/yyyy";
  // Some locales write short dates with a two-digit year; a record's date keeps all four.
  return WithFourDigitYear(std::u16string(pattern.data(), static_cast<std::size_t>(length)));
}

}  // namespace

double TodayAsDayNumber() {
  return DayNumberOfInstant(std::time(nullptr));
}

double DayNumberOfInstant(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  // tm_year counts from 1900 and tm_mon from 0, while DayNumberOfDate takes the full year and
  // months from 1.
  return DayNumberOfDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

std::string ShortDateText(double day_number, std::string_view time_locale) {
  const std::string locale = IcuLocaleName(time_locale);
  const std::u16string pattern = ShortDatePattern(locale);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
      udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.c_str(), u"UTC", -1, pattern.data(),
                static_cast<int32_t>(pattern.size()), &status),
      &udat_close);
  if (U_FAILURE(status)) return {};
  // ICU counts milliseconds from 1 January 1970 UTC: day 25570 gives 86400000, midnight on 2
  // January 1970.
  const UDate instant = (day_number - kUnixEpochDay) * kMillisecondsPerDay;
  std::array<UChar, 64> text{};
  const int32_t length = udat_format(format.get(), instant, text.data(),
                                     static_cast<int32_t>(text.size()), nullptr, &status);
  if (U_FAILURE(status)) return {};
  // A UTF-16 unit takes at most three bytes of UTF-8, so 64 units need 192 at most.
  std::array<char, 256> utf8{};
  int32_t utf8_length = 0;
  u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &utf8_length, text.data(), length,
              &status);
  if (U_FAILURE(status)) return {};
  return std::string(utf8.data(), static_cast<std::size_t>(utf8_length));
}

}  // namespace quorvane::platform
