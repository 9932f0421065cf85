/*
 * Derives the current date from an anchor, which pairs a known date with the real-time clock's
 * reading when it was set. Adding the seconds since then gives the date now or at another moment
 * of the run. Local time and UTC have separate anchors, and while the UTC one is missing
 * FallbackUtcNow stands in for it. Cheat offsets are added to the answers, not to the anchors.
 */
#include "clocks/dates/date_service.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/numbers.h"

namespace Tarnic::DateUtilities {
namespace {

constexpr std::string_view kDayPattern = "yyyy_MM_dd";

std::int64_t UnitsSinceEpoch(DateTime date, std::int64_t ticksPerUnit) {
  // Counts whole units: 36 hours after the epoch make 1 day. The division truncates towards zero,
  // so a date less than one unit before the epoch gives 0 as well.
  return (date - DateTime::UnixEpoch()).Ticks() / ticksPerUnit;
}

}  // namespace

DateTime ADateService::Now() const { return GetDateAtSecondsSinceStartup(Time::Real(), true) + CheatFromUTCTimeOffset; }

DateTime ADateService::UtcNow() {
  const std::optional<DateTime> anchor = LastDateUtc();
  if (!anchor) return FallbackUtcNow() + CheatTimeOffset;

  // Dates move in whole milliseconds. The anchor's time moves by just as much, so that no reading loses the remainder.
  const TimeSpan step = std::max(TimeSpan::FromSeconds(Time::Real() - _lastSecondsUtc), TimeSpan());
  // A clock reading behind the anchor gives a step of zero, so the anchor does not move backwards
  // here.
  if (step > TimeSpan()) {
    _lastSecondsUtc += step.TotalSeconds();
    SetLastDateUtc(*anchor + step);
  }
  // The cheat offset stays out of the stored date, or each reading that moves the anchor would add
  // it again.
  return *anchor + step + CheatTimeOffset;
}

std::int64_t ADateService::TimestampMilliseconds() const {
  return UnitsSinceEpoch(Now(), TimeSpan::kTicksPerMillisecond);
}

std::int64_t ADateService::TimestampSeconds() const { return UnitsSinceEpoch(Now(), TimeSpan::kTicksPerSecond); }

std::int64_t ADateService::DaysFromEpoch() const { return UnitsSinceEpoch(Now(), TimeSpan::kTicksPerDay); }

std::int64_t ADateService::TimestampMillisecondsUtc() {
  return UnitsSinceEpoch(UtcNow(), TimeSpan::kTicksPerMillisecond);
}

std::int64_t ADateService::TimestampSecondsUtc() { return UnitsSinceEpoch(UtcNow(), TimeSpan::kTicksPerSecond); }

std::int64_t ADateService::DaysFromEpochUtc() { return UnitsSinceEpoch(UtcNow(), TimeSpan::kTicksPerDay); }

int ADateService::GetSecondsSince(int lastTimestamp) const {
  // The timestamp has to count local time, as TimestampSeconds does. One in the future gives 0: at
  // 940, asking about 1000 yields -60, which is raised to 0.
  return std::max(SaturatingCast<int>(TimestampSeconds() - lastTimestamp), 0);
}

std::int64_t ADateService::GetTimestampMillisecondsForDate(DateTime date) {
  // Takes the clock reading as if it were UTC, whereas GetTimestampMillisecondsForDateUtc converts
  // it first. Local noon at UTC+2 counts as 12:00 here and as 10:00 there.
  return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

std::int64_t ADateService::GetTimestampSecondsForDate(DateTime date) {
  return date.WithKind(DateTimeKind::Utc).ToUnixSeconds();
}

std::int64_t ADateService::GetTimestampMillisecondsForDateUtc(DateTime date) {
  return date.ToUniversalTime().ToUnixMilliseconds();
}

std::int64_t ADateService::GetTimestampSecondsForDateUtc(DateTime date) {
  return date.ToUniversalTime().ToUnixSeconds();
}

DateTime ADateService::GetDateAtSecondsSinceStartup(double secondsSinceStartup, bool withCheatOffset) const {
  return _lastDate.AddSeconds(secondsSinceStartup - _lastSeconds) + (withCheatOffset ? CheatTimeOffset : TimeSpan());
}

DateTime ADateService::GetUtcDateAtSecondsSinceStartup(double secondsSinceStartup, bool withCheatOffset) const {
  const std::optional<DateTime> anchor = LastDateUtc();
  // Without an anchor the moment is placed relative to now: 100 seconds after startup, asking for
  // 30 gives 70 seconds before the fallback date.
  const DateTime date = anchor ? anchor->AddSeconds(secondsSinceStartup - _lastSecondsUtc)
                               : FallbackUtcNow().AddSeconds(secondsSinceStartup - Time::Real());
  return date + (withCheatOffset ? CheatTimeOffset : TimeSpan());
}

std::string ADateService::GetTodayStringFormat() const { return Now().Format(kDayPattern); }

std::string ADateService::GetTodayUtcStringFormat() { return UtcNow().Format(kDayPattern); }

std::string ADateService::FormatDateEurope(int timestampSeconds) {
  return FormatDateEurope(Epoch().AddSeconds(timestampSeconds));
}

std::string ADateService::FormatDateEuropeUtc(int timestampSeconds) {
  return FormatDateEurope(EpochUtc().AddSeconds(timestampSeconds));
}

void ADateService::AnchorLocal(DateTime date) {
  _lastSeconds = Time::Real();
  _lastDate = date;
}

void ADateService::AnchorUtc(DateTime date) {
  // Both halves of the anchor have to change together. With a new date alone, UtcNow would add the
  // time since the previous anchor to it.
  _lastSecondsUtc = Time::Real();
  SetLastDateUtc(date);
}

}  // namespace Tarnic::DateUtilities
