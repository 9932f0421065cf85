/*
 * Does the parts of the arithmetic that can leave the 64-bit range, and the text form. An overflow
 * is caught by the compiler's checked operations and turned into `Min` or `Max`.
 */
#include "engine/data/time_span.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/data/numbers.h"

namespace Engine {

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  std::int64_t ticks = 0;
  if (__builtin_mul_overflow(SaturatingCast<std::int64_t>(std::round(milliseconds)), kTicksPerMillisecond, &ticks)) {
    return milliseconds < 0 ? Min() : Max();
  }
  return TimeSpan(ticks);
}

std::string TimeSpan::ToString() const {
  // The sign is written once, and the parts are made positive one at a time, since `Min` as a
  // whole has no positive counterpart. Minus 90.5 seconds gives "-00:01:30.5000000".
  std::string text = _ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const std::int64_t fraction = _ticks % kTicksPerSecond; fraction != 0) {
    text += fmt::format(".{:07}", std::abs(fraction));
  }
  return text;
}

TimeSpan operator+(TimeSpan left, TimeSpan right) {
  std::int64_t ticks = 0;
  if (!__builtin_add_overflow(left._ticks, right._ticks, &ticks)) return TimeSpan(ticks);
  // A sum overflows only when both sides have the same sign, so either one tells the direction.
  return right._ticks < 0 ? TimeSpan::Min() : TimeSpan::Max();
}

TimeSpan operator-(TimeSpan left, TimeSpan right) {
  std::int64_t ticks = 0;
  if (!__builtin_sub_overflow(left._ticks, right._ticks, &ticks)) return TimeSpan(ticks);
  // Taking away a negative span can only overflow upwards.
  return right._ticks < 0 ? TimeSpan::Max() : TimeSpan::Min();
}

}  // namespace Engine
