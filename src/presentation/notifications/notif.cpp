/*
 * Works out when a notification fires, either from a fixed date or from a duration in some unit.
 * GetTriggerDelay gives milliseconds and is built on GetDelay, which gives seconds, while
 * GetTriggerDate gives the moment itself. Years go through AddMonths in both forms, but months do
 * so only for the date.
 */
#include "presentation/notifications/notif.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "engine/data/numbers.h"

namespace Tarnic::Notifications {
namespace {

constexpr std::int64_t kMonthsPerYear = 12;

// Seconds and None both count as one second. Years never get here, because GetDelay handles them
// first.
double SecondsIn(TIME_UNITS unit) {
  constexpr double kDay = 86'400;
  switch (unit) {
    case TIME_UNITS::Minutes: return 60;
    case TIME_UNITS::Hours: return 3'600;
    case TIME_UNITS::Days: return kDay;
    case TIME_UNITS::Months: return 30 * kDay;
    default: return 1;
  }
}

/// The same day of another month, or that month's last.
DateTime AddMonths(DateTime date, std::int64_t months) {
  // Counts months from year 0 with January as 0. One month after 31 January 2024 is 24288 + 0 + 1
  // = 24289, which splits into year 2024 and remainder 1, so February, and the day is cut to 29.
  const std::int64_t total = date.Year() * kMonthsPerYear + date.Month() - 1 + months;
  // A total below 12 lies before year 1. Both ends are clamped here, before the year is narrowed
  // to int and a DateTime is built from it.
  if (total < kMonthsPerYear) return DateTime::Min();
  if (total / kMonthsPerYear > DateTime::Max().Year()) return DateTime::Max();

  const auto year = static_cast<int>(total / kMonthsPerYear);
  const auto month = static_cast<int>(total % kMonthsPerYear + 1);
  const auto lastDay = static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
  const int day = std::min(date.Day(), static_cast<int>(lastDay));
  return DateTime(year, month, day).WithKind(date.Kind()) + date.TimeOfDay();
}

}  // namespace

Notif::Notif(int duration, TIME_UNITS timeUnit, std::string title, std::string message,
             std::optional<std::string> callbackData)
    : duration(duration),
      timeUnit(timeUnit),
      title(std::move(title)),
      message(std::move(message)),
      callbackData(std::move(callbackData)) {}

Notif::Notif(DateTime date, std::string title, std::string message, std::optional<std::string> callbackData)
    : fixedDate(true),
      date(date),
      title(std::move(title)),
      message(std::move(message)),
      callbackData(std::move(callbackData)) {}

double Notif::GetTriggerDelay(DateTime now) const {
  return fixedDate ? (date - now).TotalMilliseconds() : GetDelay(now) * 1000;
}

double Notif::GetDelay(DateTime now) const {
  // The length depends on `now`: one year from 1 March 2023 spans 29 February 2024, so it gives
  // 366 days, or 31,622,400 seconds.
  if (timeUnit == TIME_UNITS::Years) return (AddMonths(now, duration * kMonthsPerYear) - now).TotalSeconds();
  return duration * SecondsIn(timeUnit);
}

DateTime Notif::GetTriggerDate(DateTime now) const {
  if (fixedDate) return date;
  // Only months need a branch of their own, since GetDelay already follows the calendar for years.
  return timeUnit == TIME_UNITS::Months ? AddMonths(now, duration) : now.AddSeconds(GetDelay(now));
}

std::string Notif::ToString() const {
  const std::string trigger = fixedDate ? fmt::format("Date: {}", date.ToString())
                                        : fmt::format("Duration: {}, TimeUnit: {}", duration, EnumName(timeUnit));
  return fmt::format("{}, Title: {}, Message: {}, CallbackData: {}, Fixed Date: {}", trigger, title, message,
                     callbackData.value_or(""), BoolText(fixedDate));
}

}  // namespace Tarnic::Notifications
