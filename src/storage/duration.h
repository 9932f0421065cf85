#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/enum_names.h"
#include "engine/data/json_fields.h"
#include "engine/data/time_span.h"
#include "framework/prelude.h"

namespace Tarnic::DataCacheLocalNS {

/// Each value is the unit's length in milliseconds.
enum class TIME_UNIT : std::int64_t {
  Milliseconds = 1,
  Seconds = 1'000,
  Minutes = 60'000,
  Hours = 3'600'000,
  Days = 86'400'000,
  Months = 2'592'000'000,
};
ENUM_NAMES(TIME_UNIT, Milliseconds, Seconds, Minutes, Hours, Days, Months)

/// A count of time units. Durations compare by their length, whatever their units.
struct Duration {
  Duration() = default;
  Duration(int inputValue, TIME_UNIT unit) : value(inputValue), unitAsLong(static_cast<std::int64_t>(unit)) {}
  [[nodiscard]] static Duration Day() { return {1, TIME_UNIT::Days}; }

  [[nodiscard]] TIME_UNIT Unit() const { return static_cast<TIME_UNIT>(unitAsLong); }
  [[nodiscard]] double TotalMilliseconds() const { return value * static_cast<double>(unitAsLong); }
  /// "1 Days".
  [[nodiscard]] std::string ToString() const { return std::to_string(value) + " " + EnumName(Unit()); }

  auto operator<=>(const Duration& other) const { return TotalMilliseconds() <=> other.TotalMilliseconds(); }
  bool operator==(const Duration& other) const { return TotalMilliseconds() == other.TotalMilliseconds(); }

  int value = 0;
  std::int64_t unitAsLong = static_cast<std::int64_t>(TIME_UNIT::Milliseconds);
  JSON_FIELDS(value, unitAsLong)
};

/// How long a written value lasts for the temporary reads: `{10, TIME_UNIT::Seconds}`, a `Duration`, a `TimeSpan` or
/// milliseconds. The default sets no expiry.
struct Expiry {
  Expiry() = default;
  Expiry(double length) : milliseconds(length) {}
  Expiry(TimeSpan span) : Expiry(span.TotalMilliseconds()) {}
  Expiry(Duration duration) : Expiry(duration.TotalMilliseconds()) {}
  Expiry(int count, TIME_UNIT unit) : Expiry(Duration(count, unit)) {}

  std::optional<double> milliseconds;
};

}  // namespace Tarnic::DataCacheLocalNS
