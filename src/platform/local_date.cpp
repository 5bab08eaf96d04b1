#include "platform/local_date.h"

#include <QDate>
#include <QLocale>
#include <chrono>
#include <ctime>

namespace quorvane::platform {
namespace {
// 30 December 1899, day 0, as a Julian day.
constexpr qint64 kDayZeroJulian = 2'415'019;
}  // namespace

double TodayAsDayNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  const QDate today(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return static_cast<double>(today.toJulianDay() - kDayZeroJulian);
}

std::string ShortDateText(double day_number) {
  const QDate date = QDate::fromJulianDay(static_cast<qint64>(day_number) + kDayZeroJulian);
  const QLocale locale = QLocale::system();
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // Some locales write short dates with a two-digit year; a record's date keeps all four.
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), "yyyy");
  return locale.toString(date, format).toStdString();
}

}  // namespace quorvane::platform
