#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/time_span.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time in ticks of 100 ns since 0001-01-01. Comparisons and differences look at the ticks alone, whatever
/// the kinds. Arithmetic stops at the years 1 and 9999.
class DateTime {
 public:
  /// 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  /// Throws `std::out_of_range` for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  [[nodiscard]] static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  [[nodiscard]] static DateTime Min() { return {}; }
  [[nodiscard]] static DateTime Max();
  /// 1970-01-01 00:00:00 UTC.
  [[nodiscard]] static DateTime UnixEpoch();
  [[nodiscard]] static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
  /// From ticks since 1601-01-01 UTC.
  [[nodiscard]] static DateTime FromFileTimeUtc(std::int64_t fileTime);

  /// The device's clock, as the platform tells it.
  [[nodiscard]] static DateTime UtcNow();
  [[nodiscard]] static DateTime Now();

  /// Reads an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"), ISO 8601 ("2024-05-01", "2024-05-01T14:03:07.25+02:00")
  /// or the invariant form ("05/01/2024 14:03:07") and answers it in UTC. A text without a zone is taken as UTC.
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

  [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
  [[nodiscard]] constexpr DateTimeKind Kind() const { return _kind; }
  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;
  [[nodiscard]] int Day() const;
  [[nodiscard]] int Hour() const { return TimeOfDay().Hours(); }
  [[nodiscard]] int Minute() const { return TimeOfDay().Minutes(); }
  [[nodiscard]] int Second() const { return TimeOfDay().Seconds(); }
  [[nodiscard]] int Millisecond() const { return TimeOfDay().Milliseconds(); }
  /// 0 for Sunday to 6 for Saturday.
  [[nodiscard]] int DayOfWeek() const;
  [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }
  /// Midnight at the start of this day.
  [[nodiscard]] DateTime Date() const { return *this - TimeOfDay(); }

  /// These round the amount to the nearest whole millisecond.
  [[nodiscard]] DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
  [[nodiscard]] DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
  [[nodiscard]] DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
  [[nodiscard]] DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
  [[nodiscard]] DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }

  /// The same ticks under another kind.
  [[nodiscard]] DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
  /// A local or unspecified date is taken as the device's local time.
  [[nodiscard]] DateTime ToUniversalTime() const;
  /// A UTC or unspecified date is taken as UTC.
  [[nodiscard]] DateTime ToLocalTime() const;
  /// How far this date's clock is ahead of UTC: zero for a UTC date, else the device zone's offset at that time.
  [[nodiscard]] TimeSpan UtcOffset() const;
  /// These convert a local date to UTC first, and round down.
  [[nodiscard]] std::int64_t ToUnixSeconds() const;
  [[nodiscard]] std::int64_t ToUnixMilliseconds() const;
  [[nodiscard]] std::int64_t ToFileTimeUtc() const;

  /// Writes the date in the invariant form of a pattern: yyyy yy, MMM MM M, ddd dd d, HH H, hh h, mm m, ss s, f to
  /// fffffff, tt (AM or PM) and zzz (offset). Text in single quotes and every other character stand as they are.
  [[nodiscard]] std::string Format(std::string_view pattern) const;
  /// "MM/dd/yyyy HH:mm:ss".
  [[nodiscard]] std::string ToString() const;
  /// "2024-05-01T14:03:07.1234567", followed by "Z" for a UTC date and by the offset for a local one.
  [[nodiscard]] std::string ToIso8601() const;
  /// "Sun, 06 Nov 1994 08:49:37 GMT".
  [[nodiscard]] std::string ToHttpDate() const;

  friend DateTime operator+(DateTime date, TimeSpan span);
  friend DateTime operator-(DateTime date, TimeSpan span);
  friend TimeSpan operator-(DateTime left, DateTime right) { return TimeSpan::FromTicks(left._ticks - right._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// A clock reading together with how far that clock is ahead of UTC.
struct DateTimeOffset {
  DateTime dateTime;
  TimeSpan offset;

  /// "MM/dd/yyyy HH:mm:ss +02:00".
  [[nodiscard]] std::string ToString() const;
  bool operator==(const DateTimeOffset&) const = default;
};

}  // namespace Engine
