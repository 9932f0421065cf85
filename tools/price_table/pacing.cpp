/*
 * Simulates a keen player by stepping a clock. The loop asks the park model for advice, buys what
 * it names or waits a second, and lets time pass, which earns money at the rates the park then
 * has. Clock, money and shop timer are shared by these steps, and the results gather in one report
 * per park.
 */
#include "price_table/pacing.h"

#include <algorithm>
#include <stdexcept>

#include "game/park/park_size.h"
#include "price_table/park_model.h"

namespace Vantoly::PriceTable {
namespace {

using enum Line::Kind;

constexpr double kEarlySeconds = 15 * 60;
constexpr double kGiveUpSeconds = 100 * 3600;
// What the player's hands take.
constexpr double kTapSeconds = 0.15;
constexpr double kOtherPanelSeconds = 1.5;
constexpr double kCelebrationSeconds = 4;

class PaperGame {
 public:
  explicit PaperGame(IdleFeaturesLevelsPricesScriptable& asset) : _park(asset) {}

  Pacing Play() {
    BuyWhatTheTutorialPaysFor();
    PlayPark();
    while (_park.Ascend() < kLastAscend) {
      _park.StartPark(_park.Ascend() + 1);
      _money = _secondsInShops = 0;
      PlayPark();
    }
    return _pacing;
  }

 private:
  // These purchases go straight to the model, so they cost no money or time and are missing from
  // the report.
  void BuyWhatTheTutorialPaysFor() {
    for (int level = 1; level <= 10; ++level) _park.Buy(_park.Find(Animal, 0));
    _park.Buy(_park.Find(BusCapacity));
    _park.Buy(_park.Find(Animal, 1));
  }

  void PlayPark() {
    ParkPacing& report = _pacing.parks.emplace_back(ParkPacing{.start = _now});
    // Reaching the next ascend's price ends a park. The price is not deducted, because the next
    // park starts from zero money anyway.
    while (_park.Ascend() == kLastAscend ? !_park.HasEveryAnimal() : !_park.ShouldAscend(_money)) {
      report.peakMoney = std::max(report.peakMoney, _money);
      if (const Line* line = _park.Advise(_money)) {
        Buy(*line, report);
      } else {
        Pass(1);
      }
    }
    report.end = _now;
    report.visitorsPerMinute = _park.AdmissionsPerSecond() * 60;
  }

  void Buy(const Line& line, ParkPacing& report) {
    // Both flags must be read before the purchase, which changes the line's level and the flow of
    // visitors.
    const bool isNewAnimal = line.kind == Animal && !line.IsOpen();
    const bool wereLanesTheLimit = AreLanesTheLimit();
    _money -= line.NextPrice();
    _park.Buy(line);

    ++report.purchases;
    report.bottleneckTurns += AreLanesTheLimit() != wereLanesTheLimit;
    if (isNewAnimal) report.animalTimes.push_back(_now);
    // A wait counts if it began in the early phase: purchases at 890 s and 950 s give 60 s, though
    // the second falls outside.
    if (_lastPurchaseTime < kEarlySeconds) {
      _pacing.longestEarlyWaitSeconds = std::max(_pacing.longestEarlyWaitSeconds, _now - _lastPurchaseTime);
    }
    _lastPurchaseTime = _now;
    Pass(isNewAnimal                                ? kCelebrationSeconds
         : std::exchange(_lastLine, &line) == &line ? kTapSeconds
                                                    : kOtherPanelSeconds);
  }

  [[nodiscard]] bool AreLanesTheLimit() const { return _park.AdmissionsPerSecond() < _park.ArrivalsPerSecond(); }

  void Pass(double seconds) {
    _now += seconds;
    if (_now > kGiveUpSeconds) throw std::runtime_error("The keen player gave up after a hundred hours.");
    _money += _park.GateIncomePerSecond() * seconds;
    // Shop income arrives in lumps. A step of 4 s at 59 s pays for 63 s, at the rate of that
    // moment.
    if ((_secondsInShops += seconds) >= ParkModel::kShopRoundSeconds) {
      _money += _park.ShopIncomePerSecond() * std::exchange(_secondsInShops, 0);
    }
    // Steps last at most 4 s, so one sample per call keeps up with the minutes. The first call
    // records minute 0.
    if (_now >= 60.0 * static_cast<double>(_pacing.incomePerMinute.size())) {
      _pacing.incomePerMinute.push_back(_park.IncomePerSecond() * 60);
    }
  }

  ParkModel _park;
  Pacing _pacing;
  const Line* _lastLine = nullptr;
  double _now = 0;
  double _lastPurchaseTime = 0;
  double _money = 0;
  double _secondsInShops = 0;
};

}  // namespace

Pacing PlayOnPaper(IdleFeaturesLevelsPricesScriptable& asset) { return PaperGame(asset).Play(); }

}  // namespace Vantoly::PriceTable
