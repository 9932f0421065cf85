/*
 * Expands a short table of curves into the full list of levels and prices that the game reads.
 * BuildAsset copies the offers, adds the four categories through the shared AddFeature, and
 * validates the finished asset; FormatAsset then writes it as text. The builders rely on the
 * limits that the Validate methods set, such as having at least one tier and two levels in a ramp.
 */
#include "price_table/curves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/data/text.h"
#include "game/economy/static_strings.h"

namespace Vantoly::PriceTable {
namespace {

using FillLevel = std::function<void(int index, IdleFeatureLevel& level)>;

// Keeps three digits: 1234.56 units are 123456 hundredths, of which three digits are dropped, so
// 123.456 rounds to 123 and becomes 123000. Amounts below 1000 hundredths are only rounded to
// whole ones, which also keeps 0 away from the logarithm.
Money ToMoney(double units) {
  const double hundredths = units * 100;
  const int droppedDigits = hundredths < 1000 ? 0 : static_cast<int>(std::log10(hundredths)) - 2;
  return BigInt::FromDouble(std::round(hundredths / std::pow(10, droppedDigits))) * BigInt::Pow(10, droppedDigits);
}

// Rounds to milliseconds: 2.34567 becomes 2.346.
float RoundedSeconds(double seconds) { return static_cast<float>(std::round(seconds * 1000) / 1000); }

// Dividing by one less than the count makes the last level land on "to", and needs at least two
// levels. With 11 levels from 5 to 10, level 3 gives 6.5.
double ValueAt(const Ramp& ramp, int level) { return std::lerp(ramp.from, ramp.to, level / (ramp.levels - 1.0)); }

void AddFeature(IdleFeaturesLevelsPricesScriptable& asset, const char* category, std::string id, int levelCount,
                const PriceCurve& price, const FillLevel& fill) {
  IdleFeature& feature = asset.idleFeaturesCategories[category].features.emplace_back();
  feature.id = std::move(id);
  feature.category = category;
  for (int i = 0; i < levelCount; ++i) {
    // This reference holds only until the next level is added, which may move the vector, so
    // `fill` must not keep it.
    IdleFeatureLevel& level = feature.levels.emplace_back();
    // With unlock 50, first 100 and growth 1.5, the prices run 50, 100, 150, 225.
    level.SetPrice(ToMoney(i == 0 ? price.unlock : price.first * std::pow(price.growth, i - 1)));
    fill(i, level);
  }
}

// Bonuses multiply: tiers of 50% at level 10 and 100% at level 25 give 1.5 * 2 = 3 at level 30.
double TierFactor(const std::vector<Tier>& tiers, int level) {
  double factor = 1;
  for (const Tier& tier : tiers) {
    if (level >= tier.level) factor *= 1 + tier.bonusPercent / 100.0;
  }
  return factor;
}

void AddAnimals(IdleFeaturesLevelsPricesScriptable& asset, const Curves& curves) {
  for (const Tier& tier : curves.tiers) {
    asset.palliers.push_back(tier.level);
    asset.bonusPallier.push_back(tier.bonusPercent);
  }
  for (int index = 0; const AnimalCurve& animal : curves.animals) {
    // One more than the last tier's level, because levels start at 0: a last tier at 100 makes 101
    // levels.
    AddFeature(asset, StaticStrings::CategoryAnimals, fmt::format("Animal{}", index++), curves.tiers.back().level + 1,
               animal.price, [&](int i, IdleFeatureLevel& level) {
                 // Holds the level's whole amount, not the step from the one before. A ticket of 2
                 // with 50% from level 10 gives 20 units at level 9 and 2 * 11 * 1.5 = 33 at level
                 // 10.
                 level.SetData("ticketPriceIncrease", ToMoney(animal.ticket * (i + 1) * TierFactor(curves.tiers, i)));
               });
  }
}

void AddBuses(IdleFeaturesLevelsPricesScriptable& asset, const Curves& curves) {
  AddFeature(asset, StaticStrings::CategoryBuses, "capacity", curves.busCapacity.levels, curves.busCapacityPrice,
             [&](int i, IdleFeatureLevel& level) {
               // Capacity is a whole number, with halves rounded up: 6.5 becomes 7.
               level.SetData("capacity", static_cast<int>(std::lround(ValueAt(curves.busCapacity, i))));
             });
  AddFeature(asset, StaticStrings::CategoryBuses, "frequency", curves.secondsBetweenBuses.levels,
             curves.busFrequencyPrice, [&](int i, IdleFeatureLevel& level) {
               level.SetData("frequency", RoundedSeconds(ValueAt(curves.secondsBetweenBuses, i)));
             });
}

void AddLanes(IdleFeaturesLevelsPricesScriptable& asset, const Curves& curves) {
  const Ramp& pace = curves.laneVisitorsPerMinute;
  for (int index = 0; const PriceCurve& price : curves.lanePrices) {
    AddFeature(asset, StaticStrings::CategoryLanes, fmt::format("lane-{}", index++), pace.levels, price,
               [&](int i, IdleFeatureLevel& level) {
                 // The 2 makes up for a lane admitting twice what its cashier time suggests: 30
                 // visitors a minute give 4 s, not 2.
                 level.SetData("cashierTime", RoundedSeconds(2 * 60 / ValueAt(pace, i)));
                 level.SetData("maxSize", curves.laneMaxSize);
               });
  }
}

void AddAscends(IdleFeaturesLevelsPricesScriptable& asset, const Curves& curves) {
  for (int index = 0; const Ascend& ascend : curves.ascends) {
    // With a single level only `unlock` is read, so the other price fields can keep their
    // defaults.
    AddFeature(asset, StaticStrings::CategoryAscends, fmt::format("ascend-{}", index++), 1, {.unlock = ascend.cost},
               [&](int, IdleFeatureLevel& level) { level.SetData("multiplier", ascend.multiplier); });
  }
  // The first park is not for sale. Priced at 0, it would count as an upgrade that any money can buy.
  asset.GetCategoryFeatures(StaticStrings::CategoryAscends).at(0).levels.at(0).stringPrice.clear();
}

}  // namespace

void PriceCurve::Validate() const {
  RequireField(unlock >= 0, "unlock", "must not be negative");
  RequireField(first > 0, "first", "must be positive");
  // Keeps prices from falling after level 1.
  RequireField(growth >= 1, "growth", "must be at least 1");
}

void Ramp::Validate() const {
  RequireField(levels >= 2, "levels", "must be at least 2");
  // The lane pace is a divisor in AddLanes, so a zero there would give an endless cashier time.
  RequireField(from > 0 && to > 0, "from", "must be positive, and so must \"to\"");
}

void Curves::Validate() const {
  RequireField(!tiers.empty() && tiers.front().level == 10, "tiers", "must start at level 10, as the tutorial does");
}

IdleFeaturesLevelsPricesScriptable BuildAsset(const Curves& curves) {
  IdleFeaturesLevelsPricesScriptable asset;
  // The cast assigns only the base part of the asset and leaves its other members alone.
  static_cast<OfferTuning&>(asset) = curves.offers;
  AddAnimals(asset, curves);
  AddBuses(asset, curves);
  AddLanes(asset, curves);
  AddAscends(asset, curves);
  asset.Validate();
  return asset;
}

std::string FormatAsset(const IdleFeaturesLevelsPricesScriptable& asset) {
  const Json document = ToJson(asset);
  std::vector<std::string> members;
  for (const auto& [key, value] : document.Members()) members.push_back(fmt::format("  \"{}\": {}", key, value.Dump()));

  std::string text = "{\n" + Text::Join(members, ",\n") + "\n}\n";
  // Breaks the line before each feature, and the next step before each level. This needs those
  // keys to come first in their objects and no blanks in the dump. Quotes inside JSON strings are
  // escaped, so text in a value cannot match.
  text = Text::Replace(text, R"({"id")", "\n    {\"id\"");
  return Text::Replace(text, R"({"stringPrice")", "\n      {\"stringPrice\"");
}

}  // namespace Vantoly::PriceTable
