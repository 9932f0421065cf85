#pragma once

#include <cstdint>
#include <string>

#include "clocks/texts/time_service_helper.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/data/date_time.h"
#include "framework/prelude.h"

namespace Tarnic::DateUtilities {

namespace DateUtilitiesVersion {
inline constexpr std::string_view Version = "3.1.0";
}

/// A clock that runs on real time from two anchors, a local and a UTC date, so that a change of the device's clock
/// shows only once a subclass takes new anchors.
class ADateService : public Owner {
 public:
  /// 1970-01-01, without a kind and as UTC.
  [[nodiscard]] static DateTime Epoch() { return EpochUtc().WithKind(DateTimeKind::Unspecified); }
  [[nodiscard]] static DateTime EpochUtc() { return DateTime::UnixEpoch(); }

  /// Takes new anchors.
  virtual Task<> UpdateRealTime() = 0;
  void TriggerOnTimeUpdated() { OnTimeUpdated.Raise(*this); }

  [[nodiscard]] DateTime Now() const;
  /// Not const: it brings the UTC anchor up to date, so that a clock that stores its anchor resumes from here.
  [[nodiscard]] DateTime UtcNow();

  // Since 1970, rounded toward zero. The local ones count wall-clock time, and so include the zone's offset.
  [[nodiscard]] std::int64_t TimestampMilliseconds() const;
  [[nodiscard]] std::int64_t TimestampSeconds() const;
  [[nodiscard]] std::int64_t DaysFromEpoch() const;
  [[nodiscard]] std::int64_t TimestampMillisecondsUtc();
  [[nodiscard]] std::int64_t TimestampSecondsUtc();
  [[nodiscard]] std::int64_t DaysFromEpochUtc();
  /// From a value of `TimestampSeconds`; 0 for one in the future.
  [[nodiscard]] int GetSecondsSince(int lastTimestamp) const;

  // Since 1970, rounded down. The UTC ones take a date that is not UTC as the device's local time.
  [[nodiscard]] static std::int64_t GetTimestampMillisecondsForDate(DateTime date);
  [[nodiscard]] static std::int64_t GetTimestampSecondsForDate(DateTime date);
  [[nodiscard]] static std::int64_t GetTimestampMillisecondsForDateUtc(DateTime date);
  [[nodiscard]] static std::int64_t GetTimestampSecondsForDateUtc(DateTime date);

  /// What the present anchors make of that moment, also of one before them.
  [[nodiscard]] DateTime GetDateAtSecondsSinceStartup(double secondsSinceStartup, bool withCheatOffset = false) const;
  [[nodiscard]] DateTime GetUtcDateAtSecondsSinceStartup(double secondsSinceStartup,
                                                         bool withCheatOffset = false) const;

  /// "2025_12_31".
  [[nodiscard]] std::string GetTodayStringFormat() const;
  [[nodiscard]] std::string GetTodayUtcStringFormat();

  static constexpr auto& FormatTimeShort = TimeServiceHelper::FormatTimeShort;
  static constexpr auto& FormatTimeShortNonAlloc = TimeServiceHelper::FormatTimeShortNonAlloc;
  static constexpr auto& GetFormatTimeShortCharArrayLength = TimeServiceHelper::GetFormatTimeShortCharArrayLength;
  static constexpr auto& FormatTime = TimeServiceHelper::FormatTime;
  static constexpr auto& FormatTimeNonAlloc = TimeServiceHelper::FormatTimeNonAlloc;
  static constexpr auto& GetFormatTimeCharArrayLength = TimeServiceHelper::GetFormatTimeCharArrayLength;
  [[nodiscard]] static std::string FormatDateEurope(DateTime date) { return TimeServiceHelper::FormatDateEurope(date); }
  [[nodiscard]] static std::string FormatDateEurope(int timestampSeconds);
  [[nodiscard]] static std::string FormatDateEuropeUtc(int timestampSeconds);

  /// Raised after new anchors were taken.
  Signal<ADateService&> OnTimeUpdated;
  /// For debugging tools: the first moves both clocks, the second only the local one, as another zone would.
  TimeSpan CheatTimeOffset;
  TimeSpan CheatFromUTCTimeOffset;

 protected:
  /// These say that it is `date` at this moment.
  void AnchorLocal(DateTime date);
  void AnchorUtc(DateTime date);

  /// The UTC anchor, for a subclass that keeps it elsewhere. One that has none answers `FallbackUtcNow` instead.
  [[nodiscard]] virtual std::optional<DateTime> LastDateUtc() const { return _lastDateUtc; }
  virtual void SetLastDateUtc(DateTime date) { _lastDateUtc = date; }
  [[nodiscard]] virtual DateTime FallbackUtcNow() const { return DateTime::UtcNow(); }

 private:
  DateTime _lastDate;
  DateTime _lastDateUtc;
  /// The real time since start-up that goes with each anchor.
  double _lastSeconds = 0;
  double _lastSecondsUtc = 0;
};

}  // namespace Tarnic::DateUtilities
