#pragma once

#include <string>
#include <vector>

#include "game/economy/idle_features_levels_prices_scriptable.h"

namespace Vantoly::PriceTable {

/// How one park went for the keen player. Times are seconds since the tutorial ended, amounts are hundredths.
struct ParkPacing {
  double start = 0;
  /// The ascend; in the last park, the last animal.
  double end = 0;
  std::vector<double> animalTimes;
  int purchases = 0;
  /// How often the buses and the lanes changed places as the bottleneck.
  int bottleneckTurns = 0;
  double visitorsPerMinute = 0;
  double peakMoney = 0;

  [[nodiscard]] double Minutes() const { return (end - start) / 60; }
};

struct Pacing {
  std::vector<ParkPacing> parks;
  /// In the first quarter of an hour, the longest time between two purchases.
  double longestEarlyWaitSeconds = 0;
  /// One sample a minute.
  std::vector<double> incomePerMinute;
};

/// Plays the whole game on paper, without ads or absences.
[[nodiscard]] Pacing PlayOnPaper(IdleFeaturesLevelsPricesScriptable& asset);

/// A Markdown table.
[[nodiscard]] std::string FormatPacing(const Pacing& pacing);
/// An SVG plot of the income over time, with a dot for each new animal.
[[nodiscard]] std::string PlotPacing(const Pacing& pacing);

}  // namespace Vantoly::PriceTable
