#pragma once

#include <vector>

#include "game/economy/idle_features_levels_prices_scriptable.h"

namespace Vantoly::PriceTable {

/// One thing that is bought level by level.
struct Line {
  enum class Kind { Animal, BusCapacity, BusFrequency, Lane };

  Kind kind = Kind::Animal;
  /// Among the animals or the lanes.
  int index = 0;
  std::vector<double> prices;
  /// By level: an animal's share of the ticket, a bus's seats, the seconds between buses, a lane's visitors a second.
  std::vector<double> values;
  int level = IdleFeature::kNoLevel;

  [[nodiscard]] bool IsOpen() const { return level != IdleFeature::kNoLevel; }
  [[nodiscard]] bool HasNextLevel() const { return level + 1 < std::ssize(prices); }
  [[nodiscard]] double NextPrice() const { return prices.at(level + 1); }
  [[nodiscard]] double Value() const { return IsOpen() ? values[level] : 0; }
};

/// The park reduced to arithmetic, with the choices of a keen player. The pacing report plays it out on paper, and
/// `playtest` follows the same advice by taps. Amounts are in hundredths.
class ParkModel {
 public:
  /// How often a keen player does the round of the shops.
  static constexpr double kShopRoundSeconds = 60;

  /// A park of the first size with nothing bought.
  explicit ParkModel(IdleFeaturesLevelsPricesScriptable& asset);

  /// Takes the levels that the running game has bought.
  void ReadLevels(IdleFeaturesLevelsPricesScriptable& asset, int ascend);
  /// Empties the park of that ascend level, but for what the game gives away.
  void StartPark(int ascend);
  void Buy(const Line& line) { ++_lines.at(&line - _lines.data()).level; }

  [[nodiscard]] int Ascend() const { return _ascend; }
  [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
  [[nodiscard]] const Line& Find(Line::Kind kind, int index = 0) const;
  [[nodiscard]] int OpenCount(Line::Kind kind) const;
  [[nodiscard]] bool HasEveryAnimal() const;
  [[nodiscard]] bool IsForSale(const Line& line) const;

  [[nodiscard]] double Ticket() const;
  [[nodiscard]] double ArrivalsPerSecond() const;
  [[nodiscard]] double AdmissionsPerSecond() const;
  [[nodiscard]] double GateIncomePerSecond() const { return Ticket() * AdmissionsPerSecond(); }
  [[nodiscard]] double ShopIncomePerSecond() const;
  [[nodiscard]] double IncomePerSecond() const { return GateIncomePerSecond() + ShopIncomePerSecond(); }

  /// True once the park is full and the money covers the next one.
  [[nodiscard]] bool ShouldAscend(double money) const;
  /// What to buy now; null while it is better to save.
  [[nodiscard]] const Line* Advise(double money);

 private:
  [[nodiscard]] double BusCycleSeconds() const;
  [[nodiscard]] double PaybackSeconds(Line& line);

  std::vector<Line> _lines;
  std::vector<int> _tierLevels;
  std::vector<double> _ascendCosts;
  std::vector<double> _multipliers;
  int _ascend = 0;
};

}  // namespace Vantoly::PriceTable
