/*
 * Builds dates, reads their calendar parts and converts between local, UTC, Unix and file time. A
 * date is a tick count with a kind, and FromTicks clamps the count, so arithmetic stays in range.
 * Calendar parts go through DayOf to std::chrono. Zone offsets come from the platform, which is
 * asked by UTC moment, so local dates need an estimate first.
 */
#include "engine/data/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/platform/platform.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kFileTimeEpochTicks = 584'388 * TimeSpan::kTicksPerDay;
// The last tick of the year 9999: the whole days since 0001-01-01, less one tick.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::sys_days DayOf(const DateTime& date) {
  return chrono::sys_days(chrono::days(date.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool InRange(int value, int min, int max) { return value >= min && value <= max; }

TimeSpan SpanOf(chrono::nanoseconds duration) {
  using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  // Rounds down even before the epoch: -50 ns becomes -1 tick, not 0.
  return TimeSpan::FromTicks(chrono::floor<Ticks>(duration).count());
}

/// The device zone's offset at the moment whose UTC reading is `utc`.
TimeSpan ZoneOffsetAt(DateTime utc) {
  // The UTC label is essential: for a local date, ToUnixSeconds would ask for the zone offset and
  // come back here without end.
  const chrono::sys_seconds moment(chrono::seconds(utc.WithKind(DateTimeKind::Utc).ToUnixSeconds()));
  return SpanOf(GetPlatform().ZoneOffset(moment));
}

std::int64_t UtcTicks(const DateTime& date) {
  return (date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date).Ticks();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // std::chrono keeps months and days in small types where 257 could turn into 1, so the plain
  // integers are checked too. Dates such as 30 February are left to date.ok().
  if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !date.ok() ||
      !InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
    throw std::out_of_range("There is no such date and time.");
  }
  _ticks = kUnixEpochTicks + chrono::sys_days(date).time_since_epoch().count() * TimeSpan::kTicksPerDay +
           hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  DateTime date;
  date._ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  date._kind = kind;
  return date;
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

DateTime DateTime::UnixEpoch() { return FromTicks(kUnixEpochTicks, DateTimeKind::Utc); }

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
  return FromTicks(kFileTimeEpochTicks, DateTimeKind::Utc) + TimeSpan::FromTicks(fileTime);
}

DateTime DateTime::UtcNow() { return UnixEpoch() + SpanOf(GetPlatform().WallClock().time_since_epoch()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::ToUniversalTime() const { return (*this - UtcOffset()).WithKind(DateTimeKind::Utc); }

DateTime DateTime::ToLocalTime() const {
  return _kind == DateTimeKind::Local ? *this : (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

// In a zone 2 hours ahead, a local 12:00 is first looked up as 12:00 UTC; the +2 found there leads
// to the second lookup at 10:00 UTC, the real moment.
TimeSpan DateTime::UtcOffset() const {
  // The zone is asked by UTC moment. A first guess at it is close enough for the second to be right.
  return _kind == DateTimeKind::Utc ? TimeSpan() : ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Dividing before subtracting keeps both operands non-negative, so truncation rounds down. Half
  // a second before 1970 gives -1; subtracting first would give 0.
  return UtcTicks(*this) / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  return UtcTicks(*this) / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

std::int64_t DateTime::ToFileTimeUtc() const { return UtcTicks(*this) - kFileTimeEpochTicks; }

DateTime operator+(DateTime date, TimeSpan span) {
  // The kind is kept and the sum is clamped, so a day taken from 0001-01-01 leaves 0001-01-01.
  return DateTime::FromTicks((TimeSpan::FromTicks(date._ticks) + span).Ticks(), date._kind);
}

DateTime operator-(DateTime date, TimeSpan span) { return date + -span; }

}  // namespace Engine
