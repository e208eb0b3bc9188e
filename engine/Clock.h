#pragma once
// Local date and time, replaceable in tests.
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;
  // Whole seconds since 1970-01-01 00:00:00 of the same (local) calendar.
  long long ToSeconds() const;
  static DateTime FromSeconds(long long s);
  DateTime AddSeconds(long long s) const { return FromSeconds(ToSeconds() + s); }
  // Text form "MM/dd/yyyy HH:mm:ss"; FromText accepts exactly that and checks the calendar.
  std::string ToText() const;
  static std::optional<DateTime> FromText(const std::string& text);
};

class Clock {
 public:
  static DateTime Now();
  static void Set(DateTime fixed);                    // tests: the clock reads this until Reset
  static void SetSource(std::function<DateTime()> f);
  static void Reset();                                // back to the machine's local time
};

}  // namespace engine
