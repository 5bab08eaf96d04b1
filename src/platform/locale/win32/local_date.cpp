/*
 * Reads the local day and formats dates through the Windows locale functions. ShortDateText splits
 * the day number into a civil date, fetches the locale's short date pattern, widens its year and
 * has the system format the date with it. The lengths these locale functions return include the
 * closing zero, so 1 means an empty text and 0 a failure.
 */
#include "platform/locale/local_date.h"

#include <windows.h>

#include <array>

#include "platform/win32/wide_text.h"

namespace quorvane::platform {
namespace {

// The locale a setting names, or the user's own for none.
const wchar_t* LocaleOf(const std::wstring& name) {
  // The result may point into name, which must outlive each use of it.
  return name.empty() ? LOCALE_NAME_USER_DEFAULT : name.c_str();
}

// The locale's short date pattern with a four-digit year, as a zero-ended wide text.
std::wstring ShortDatePattern(const wchar_t* locale) {
  std::array<wchar_t, 80> pattern{};
  const int length =
      GetLocaleInfoEx(locale, LOCALE_SSHORTDATE, pattern.data(), static_cast<int>(pattern.size()));
  const std::u16string found = length > 1
                                   ? std::u16string(pattern.data(), pattern.data() + length - 1)
                                   : std::u16string(u"dd/MM/yyyy");
  const std::u16string widened = WithFourDigitYear(found);
  // wchar_t and char16_t are both 16 bits wide on Windows, so copying unit by unit loses nothing.
  return std::wstring(widened.begin(), widened.end());
}

}  // namespace

double TodayAsDayNumber() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return DayNumberOfDate(now.wYear, now.wMonth, now.wDay);
}

double DayNumberOfInstant(std::time_t instant) {
  std::tm local{};
  // Microsoft's localtime_s takes the result first, the other way round from localtime_r.
  localtime_s(&local, &instant);
  return DayNumberOfDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

std::string ShortDateText(double day_number, std::string_view time_locale) {
  const CivilDate date = CivilDateOfDayNumber(day_number);
  // The system formats the years 1601 to 30827 only.
  if (date.year < 1601 || date.year > 30827) return {};
  SYSTEMTIME day{};
  // The range check above makes the year fit a WORD.
  day.wYear = static_cast<WORD>(date.year);
  day.wMonth = static_cast<WORD>(date.month);
  day.wDay = static_cast<WORD>(date.day);
  day.wDayOfWeek = static_cast<WORD>(date.day_of_week);
  const std::wstring name = WideLocaleName(time_locale);
  const std::wstring pattern = ShortDatePattern(LocaleOf(name));
  std::array<wchar_t, 80> text{};
  const int length = GetDateFormatEx(LocaleOf(name), 0, &day, pattern.c_str(), text.data(),
                                     static_cast<int>(text.size()), nullptr);
  if (length <= 1) return {};
  return Utf8FromWide(std::wstring_view(text.data(), static_cast<std::size_t>(length - 1)));
}

}  // namespace quorvane::platform
