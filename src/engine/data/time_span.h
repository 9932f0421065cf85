/*
 * Keeps a length of time as a single signed count of ticks, from which everything else is worked
 * out on demand. The `From` functions for larger units hand their number down step by step to
 * `FromMilliseconds`, where rounding and the limits are applied once. Reading goes the other way,
 * either as whole components or as one fractional total. Sums and differences stop at `Min` and
 * `Max`, and the other arithmetic operators are built on those two.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace Engine {

/// A signed length of time in ticks of 100 ns. Arithmetic stops at the limits instead of overflowing.
class TimeSpan {
 public:
  // A millisecond holds 10,000 ticks of 100 ns; each larger unit is derived from the one before
  // it.
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Takes the count as it is, with no rounding, so this is the way to give a span finer than a
  // millisecond.
  [[nodiscard]] static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  [[nodiscard]] static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  [[nodiscard]] static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  /// These round to the nearest whole millisecond.
  [[nodiscard]] static TimeSpan FromMilliseconds(double milliseconds);
  [[nodiscard]] static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
  [[nodiscard]] static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  [[nodiscard]] static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  // 1.5 days become 36 hours, 2160 minutes, 129,600 seconds and then 129,600,000 milliseconds.
  [[nodiscard]] static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }

  /// The components, each with the span's sign: 90 minutes are 1 `Hours` and 30 `Minutes`.
  [[nodiscard]] constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  // Division drops the fraction towards zero and the remainder takes the sign of the ticks. 25
  // hours are 1 `Days` and 1 `Hours`, and minus 90 minutes are -1 `Hours` and -30 `Minutes`.
  [[nodiscard]] constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  [[nodiscard]] constexpr double TotalDays() const { return In(kTicksPerDay); }
  [[nodiscard]] constexpr double TotalHours() const { return In(kTicksPerHour); }
  [[nodiscard]] constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  [[nodiscard]] constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  [[nodiscard]] constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  /// "[-][d.]hh:mm:ss[.fffffff]".
  [[nodiscard]] std::string ToString() const;

  friend TimeSpan operator+(TimeSpan left, TimeSpan right);
  friend TimeSpan operator-(TimeSpan left, TimeSpan right);
  // Goes through the checked subtraction, so negating `Min` gives `Max`.
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Orders by ticks, and supplies `==` as well.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  explicit constexpr TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  /// Whole units are counted apart, so that spans of centuries keep their last digits.
  [[nodiscard]] constexpr double In(std::int64_t unit) const {
    // For 36 hours in days, `whole` is 1 and the rest is 12 / 24, which makes 1.5. A negative span
    // has both parts negative, so they still add up.
    const std::int64_t whole = _ticks / unit;
    return static_cast<double>(whole) + static_cast<double>(_ticks % unit) / static_cast<double>(unit);
  }

  std::int64_t _ticks = 0;
};

}  // namespace Engine
