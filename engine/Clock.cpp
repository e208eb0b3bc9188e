/*
 * Converts between calendar fields and a running count of seconds with integer arithmetic alone,
 * no time zone involved, and reads the present time from a replaceable source or else from the
 * machine. ToSeconds and FromSeconds undo each other for valid dates, both counting days from 1
 * March of year 0.
 */
#include "engine/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {
std::function<DateTime()> source;

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
long long DaysFromCivil(int y, int m, int d) {
  // The year is taken to start in March, which puts the leap day at its end.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down.
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = unsigned(y - era * 400);
  // 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the length of March.
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long long)doe - 719468;
}
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month must be 1 to 12; FromText tests it before calling.
  return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

long long DateTime::ToSeconds() const {
  return DaysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::FromSeconds(long long s) {
  long long days = s / 86400, rem = s % 86400;
  // For s = -1 the remainder -1 becomes 86399 on day -1, that is 1969-12-31 23:59:59.
  if (rem < 0) { rem += 86400; --days; }
  days += 719468;
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  unsigned doe = unsigned(days - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int y = int(yoe + era * 400);
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  int d = int(doy - (153 * mp + 2) / 5 + 1);
  int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {y + (m <= 2), m, d, int(rem / 3600), int(rem % 3600 / 60), int(rem % 60)};
}

std::string DateTime::ToText() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
  return buf;
}

std::optional<DateTime> DateTime::FromText(const std::string& text) {
  DateTime t;
  int consumed = 0;
  // %n is not among the six counted conversions; it records where the scan stopped, so trailing
  // text is refused.
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.month, &t.day, &t.year, &t.hour,
                  &t.minute, &t.second, &consumed) != 6 || consumed != int(text.size()))
    return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
    return std::nullopt;
  return t;
}

DateTime Clock::Now() {
  if (source) return source();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
void Clock::Set(DateTime fixed) { source = [fixed] { return fixed; }; }
void Clock::SetSource(std::function<DateTime()> f) { source = std::move(f); }
void Clock::Reset() { source = nullptr; }

}  // namespace engine
