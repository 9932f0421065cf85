#pragma once

#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"

/// Turns the short table "economy/curves.json" into the designer asset. The table's amounts are in the units that the
/// player sees; the asset's are hundredths, rounded to three significant digits.
namespace Vantoly::PriceTable {

/// Level 0 costs `unlock`, level 1 `first`, and each later level `growth` times the one before.
struct PriceCurve {
  double unlock = 0;
  double first = 0;
  double growth = 1;

  JSON_FIELDS(unlock, first, growth)
  void Validate() const;
};

/// A value that moves in equal steps from level 0 to the last level.
struct Ramp {
  int levels = 2;
  double from = 0;
  double to = 0;

  JSON_FIELDS(levels, from, to)
  void Validate() const;
};

/// From `level` on, an animal earns `bonusPercent` more. The last tier's level is the last level.
struct Tier {
  int level = 0;
  int bonusPercent = 0;

  JSON_FIELDS(level, bonusPercent)
};

/// Each level adds `ticket` to the ticket cost, before the tiers' bonuses.
struct AnimalCurve {
  double ticket = 0;
  PriceCurve price;

  JSON_FIELDS(ticket, price)
};

struct Ascend {
  double cost = 0;
  int multiplier = 1;

  JSON_FIELDS(cost, multiplier)
};

struct Curves {
  static constexpr const char* kAssetPath = "economy/curves.json";

  std::vector<Tier> tiers;
  std::vector<AnimalCurve> animals;
  Ramp busCapacity;
  PriceCurve busCapacityPrice;
  Ramp secondsBetweenBuses;
  PriceCurve busFrequencyPrice;
  /// What one lane admits, which is twice what its cashier time suggests.
  Ramp laneVisitorsPerMinute;
  int laneMaxSize = 10;
  std::vector<PriceCurve> lanePrices;
  std::vector<Ascend> ascends;
  /// Goes into the asset as it is.
  OfferTuning offers;

  JSON_FIELDS(tiers, animals, busCapacity, busCapacityPrice, secondsBetweenBuses, busFrequencyPrice,
              laneVisitorsPerMinute, laneMaxSize, lanePrices, ascends, offers)
  void Validate() const;
};

/// Throws when the park could not run on the result.
[[nodiscard]] IdleFeaturesLevelsPricesScriptable BuildAsset(const Curves& curves);
/// The asset's file, with a line for each level so that a change of prices reads well as a diff.
[[nodiscard]] std::string FormatAsset(const IdleFeaturesLevelsPricesScriptable& asset);

}  // namespace Vantoly::PriceTable
