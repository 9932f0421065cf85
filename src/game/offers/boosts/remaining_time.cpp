/*
 * Turns a countdown into text, with fractions of a second dropped and negative time shown as zero.
 */
#include "game/offers/boosts/remaining_time.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/numbers.h"

namespace Vantoly {

std::string RemainingTimeText(double seconds) {
  const int whole = std::max(0, Engine::SaturatingCast<int>(seconds));
  // 3725 seconds give "02:05" here and "1:02:05" with the hour.
  const std::string withinHour = fmt::format("{:02}:{:02}", whole % 3600 / 60, whole % 60);
  return whole < 3600 ? withinHour : fmt::format("{}:{}", whole / 3600, withinHour);
}

}  // namespace Vantoly
