/*
 * Reduces the price asset to a flat list of lines, each with a price and a value per level, and
 * computes income from the levels currently bought. Tickets times admitted visitors give the gate
 * income, and shops add a share of the timetabled bus traffic. The advice weighs purchases by
 * trying levels out on that same list and measuring the change in income. Levels must be set, by
 * starting a park or reading the running game, before the figures mean anything.
 */
#include "price_table/park_model.h"

#include <algorithm>
#include <limits>

#include "game/economy/static_strings.h"
#include "game/park/park_size.h"
#include "game/shops/mini_shop_controller.h"

namespace Vantoly::PriceTable {
namespace {

using enum Line::Kind;

// Measured in the park.
constexpr double kBusArrivalSeconds = 2.5;
constexpr double kSecondsPerPassenger = 0.2;
constexpr double kWalkToLaneSeconds = 3;
constexpr double kPlacesPerLane = 10;
/// A shop pays a minute of the buses' tickets every three minutes.
constexpr double kShopShare = 1.0 / 3;

/// Whatever costs less than this much income is bought without a thought.
constexpr double kPocketMoneySeconds = 6;
// As a payback time this loses every comparison, so a purchase that adds no income is not picked
// as the best.
constexpr double kNever = std::numeric_limits<double>::infinity();

// The unit depends on the kind: hundredths, seats, seconds or visitors a second. A cashier time of
// 4 s gives a lane 0.5 visitors a second.
double ValueOf(Line::Kind kind, const IdleFeatureLevel& level) {
  switch (kind) {
    case Animal: return level.GetData<Money>("ticketPriceIncrease").ToDouble();
    case BusCapacity: return level.GetData<int>("capacity");
    case BusFrequency: return level.GetData<float>("frequency");
    case Lane: return 2 / level.GetData<float>("cashierTime");  // the golden gate halves the cashier's time
  }
  return 0;
}

const IdleFeature& FeatureOf(IdleFeaturesLevelsPricesScriptable& asset, const Line& line) {
  if (line.kind == Animal) return asset.GetCategoryFeatures(StaticStrings::CategoryAnimals).at(line.index);
  if (line.kind == Lane) return asset.GetCategoryFeatures(StaticStrings::CategoryLanes).at(line.index);
  return asset.GetCategoryFeatures(StaticStrings::CategoryBuses).at(line.kind == BusCapacity ? 0 : 1);
}

}  // namespace

ParkModel::ParkModel(IdleFeaturesLevelsPricesScriptable& asset) : _tierLevels(asset.palliers) {
  const int laneCount = static_cast<int>(asset.GetCategoryFeatures(StaticStrings::CategoryLanes).size());
  // The asset needs a feature for every one of these animals, since the lookup by index throws
  // past the end.
  for (int i = 0; i < kMaxEnclosCount; ++i) _lines.push_back({.kind = Animal, .index = i});
  _lines.push_back({.kind = BusCapacity});
  _lines.push_back({.kind = BusFrequency});
  for (int i = 0; i < laneCount; ++i) _lines.push_back({.kind = Lane, .index = i});

  for (Line& line : _lines) {
    for (const IdleFeatureLevel& level : FeatureOf(asset, line).levels) {
      line.prices.push_back(ParseBigInt(level.stringPrice).ToDouble());
      line.values.push_back(ValueOf(line.kind, level));
    }
  }
  double multiplier = 1;
  for (const IdleFeature& ascend : asset.GetCategoryFeatures(StaticStrings::CategoryAscends)) {
    _ascendCosts.push_back(ascend.GetLevelPrice(0).ToDouble());
    // Multipliers accumulate: entries of 1, 2 and 3 are stored as 1, 2 and 6, so a park looks up a
    // single factor.
    _multipliers.push_back(multiplier *= ascend.levels.at(0).GetData<int>("multiplier"));
  }
  StartPark(0);
}

void ParkModel::ReadLevels(IdleFeaturesLevelsPricesScriptable& asset, int ascend) {
  _ascend = ascend;
  for (Line& line : _lines) line.level = FeatureOf(asset, line).CurrentLevelIndex();
}

void ParkModel::StartPark(int ascend) {
  _ascend = ascend;
  // Index 0 covers the first animal, the first lane and both bus lines, which start open at level
  // 0. The others start closed.
  for (Line& line : _lines) line.level = line.index == 0 ? 0 : IdleFeature::kNoLevel;
}

// The result is dereferenced unchecked, so the line asked for must exist.
const Line& ParkModel::Find(Line::Kind kind, int index) const {
  return *std::ranges::find_if(_lines, [&](const Line& line) { return line.kind == kind && line.index == index; });
}

int ParkModel::OpenCount(Line::Kind kind) const {
  return static_cast<int>(
      std::ranges::count_if(_lines, [kind](const Line& line) { return line.kind == kind && line.IsOpen(); }));
}

bool ParkModel::HasEveryAnimal() const { return OpenCount(Animal) >= EnclosCountAt(_ascend); }

bool ParkModel::IsForSale(const Line& line) const {
  if (!line.HasNextLevel() || (line.kind == Animal && line.index >= EnclosCountAt(_ascend))) return false;
  // Closed lines open in order: with lanes 0 to 2 open, lane 3 is the one that can be opened next.
  return line.IsOpen() || line.index == OpenCount(line.kind);
}

double ParkModel::Ticket() const {
  double ticket = 0;
  for (const Line& line : _lines) ticket += line.kind == Animal ? line.Value() : 0;
  return ticket * _multipliers.at(_ascend);
}

// A bus cannot leave sooner than it has arrived and unloaded. 50 seats take 2.5 + 10 = 12.5 s, so
// a timetable of 10 s brings nothing more until the seats or the loading change.
double ParkModel::BusCycleSeconds() const {
  return std::max(Find(BusFrequency).Value(), kBusArrivalSeconds + kSecondsPerPassenger * Find(BusCapacity).Value());
}

double ParkModel::ArrivalsPerSecond() const { return Find(BusCapacity).Value() / BusCycleSeconds(); }

double ParkModel::AdmissionsPerSecond() const {
  double cashiers = 0;
  for (const Line& line : _lines) cashiers += line.kind == Lane ? line.Value() : 0;
  // Whoever finds every lane full walks away, so a bus can outgrow the lanes even when they keep up on average.
  const double servingSeconds = std::max(0.0, kSecondsPerPassenger * Find(BusCapacity).Value() - kWalkToLaneSeconds);
  const double placesPerBus = kPlacesPerLane * OpenCount(Lane) + cashiers * servingSeconds;
  // The tightest of three limits wins. With 30 seats every 10 s and one lane serving 2 a second,
  // arrivals allow 3 and cashiers 2. A bus finds 10 places plus 2 for each of 3 serving seconds,
  // so 16 per 10 s, and the answer is 1.6.
  return std::min({ArrivalsPerSecond(), cashiers, placesPerBus / BusCycleSeconds()});
}

double ParkModel::ShopIncomePerSecond() const {
  // Uses the timetable alone, so shop income rises with shorter intervals even where unloading
  // holds the buses back.
  const double timetabled = Find(BusCapacity).Value() / Find(BusFrequency).Value();
  return MiniShopController::GetNbShopPerAscend(_ascend) * kShopShare * timetabled * Ticket();
}

bool ParkModel::ShouldAscend(double money) const {
  // The first test must come first, as it keeps the price lookup from going past the last ascend.
  return _ascend < kLastAscend && HasEveryAnimal() && money >= _ascendCosts.at(_ascend + 1);
}

// An affordable new animal wins outright. Otherwise the line with the shortest wait plus payback
// is the goal, and while it is still too dear, a cheap trifle may be bought in the meantime.
const Line* ParkModel::Advise(double money) {
  const double income = IncomePerSecond();
  const auto waitFor = [&](double price) { return std::max(0.0, price - money) / income; };
  const Line* nextAnimal = HasEveryAnimal() ? nullptr : &Find(Animal, OpenCount(Animal));
  if (nextAnimal && nextAnimal->NextPrice() <= money) return nextAnimal;

  // In a full park an upgrade is worth having only if it pays for itself before the ascend.
  const bool isSavingToAscend = !nextAnimal && _ascend < kLastAscend;
  const Line* best = nullptr;
  const Line* trifle = nullptr;
  // The wait for the ascend is the time to beat. If it is 500 s, an affordable upgrade that costs
  // 1000 and earns 4 a second pays back in 250 s and is taken; one that earns 1 a second is not.
  double bestSeconds = isSavingToAscend ? waitFor(_ascendCosts.at(_ascend + 1)) : kNever;
  for (Line& line : _lines) {
    if (!IsForSale(line)) continue;
    if (line.NextPrice() <= std::min(money, income * kPocketMoneySeconds)) trifle = &line;
    const double seconds = waitFor(line.NextPrice()) + PaybackSeconds(line);
    if (seconds < bestSeconds) std::tie(best, bestSeconds) = std::pair(&line, seconds);
  }
  return best && best->NextPrice() <= money ? best : trifle;
}

/// An animal is judged by its whole way to the next tier, where that pays better than its next level alone.
double ParkModel::PaybackSeconds(Line& line) {
  const int level = line.level;
  // The first tier above the current level, which requires the tier levels to be sorted: at level
  // 12 with tiers 10 and 25 it is 25.
  const auto nextTier = std::ranges::upper_bound(_tierLevels, level);
  const int horizon = line.kind == Animal && nextTier != _tierLevels.end() ? *nextTier : level + 1;
  const double income = IncomePerSecond();

  double payback = kNever;
  double cost = 0;
  while (line.level < horizon) {
    cost += line.prices[++line.level];
    // Costs add up over the levels between, but income is measured just at the next level and at
    // the tier. If the next level costs 100 for a gain of 1 and the tier 600 for a gain of 20, the
    // answer is 30 s.
    if (line.level != level + 1 && line.level != horizon) continue;
    if (const double gain = IncomePerSecond() - income; gain > 0) payback = std::min(payback, cost / gain);
  }
  // The loop raised the real level so that the income formulas would see it. It must be put back,
  // or the advice would count as a purchase.
  line.level = level;
  return payback;
}

}  // namespace Vantoly::PriceTable
