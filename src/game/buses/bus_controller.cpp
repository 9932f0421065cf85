/*
 * Runs the bus stop as a cycle in which one bus at a time holds the stop. UpdateBus picks a called
 * super bus or a due regular one, and Send marks the stop as taken and starts the animation. The
 * animation's event then calls OpenGate, which spawns the passengers, frees the stop and sends the
 * bus off. Init must run before the other methods, since it fetches the two features they use, and
 * again after Reset to reopen the line.
 */
#include "game/buses/bus_controller.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/world/world_text.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/hud/ui_controller.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/park/purchases.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_controller.h"
#include "presentation/haptics/haptic_feedback_handler.h"

namespace Vantoly {

void BusController::Init() {
  _lastBusIndex = 0;
  _canOpenGate = true;

  auto& features = _busesStat->GetCategoryFeatures(StaticStrings::CategoryBuses);
  // These point into the stat's own features and are not owned, so they hold only as long as that
  // collection keeps its elements in place.
  _busFeatureCapacity = &features.at(kCapacity);
  _busFeatureFrequency = &features.at(kFrequency);
  for (IdleFeature* feature : {_busFeatureCapacity, _busFeatureFrequency}) {
    if (feature->IsLocked()) feature->UnlockNextLevel();  // the first levels are free
  }
  ReadLevels();
  ShowBusBodies();

  _canSpawnBus = true;
  // Backdating the last departure makes the first bus due at once, as long as the interval is
  // under 1000 seconds.
  _timer = Time::Game() - kLongAgoSeconds;
}

void BusController::Reset() {
  // An OpenGate that is still running sees _canOpenGate false when it next wakes, and stops
  // spawning.
  _canOpenGate = _superBusCalled = _canSpawnBus = busFrequencyBoosterEnabled = false;
  _busFeatureCapacity->SetCurrentLevelIndex(IdleFeature::kNoLevel);
  _busFeatureFrequency->SetCurrentLevelIndex(IdleFeature::kNoLevel);
  for (const Ref<Animator>& bus : _busAnimators) bus->Rebind();
  _superBusAnimator->Rebind();
}

void BusController::UpdateBus() {
  // The due time is worked out afresh on each update, so an upgrade or the booster also shortens a
  // wait under way: sent at 100 with a frequency of 10, the next bus is due at 110, or at 105 when
  // boosted.
  const double due = _timer + _currentFrequency / (busFrequencyBoosterEnabled ? 2 : 1);
  UpdateCountdown(due);

  if (!_canSpawnBus) return;
  // A super bus goes ahead of a regular one that is due. It leaves _timer alone, so the regular
  // bus stays due and follows once the stop is free.
  if (_superBusCalled) {
    SendSuperBus();
  } else if (Time::Game() >= due) {
    SendRegularBus();
  }
}

void BusController::UpdateCountdown(double due) {
  _timerOneSecond += Time::Delta();
  if (_timerOneSecond <= 1) return;
  _timerOneSecond = 0;
  // Both times are cut to whole seconds before subtracting: due 12.9 at time 10.2 shows 2. An
  // overdue bus shows 0.
  _textTimer->SetText(std::to_string(std::max(0, static_cast<int>(due) - static_cast<int>(Time::Game()))));
}

void BusController::SendRegularBus(bool startsAtTheStop) {
  _timer = Time::Game();
  Send(_busAnimators[_lastBusIndex], startsAtTheStop ? StaticStrings::BusStandBy : StaticStrings::BusArriving);
  // Despite its name this is the bus to send next; with two buses it runs 0, 1, 0.
  _lastBusIndex = (_lastBusIndex + 1) % _busAnimators.size();
}

void BusController::SendSuperBus() {
  _superBusCalled = false;
  Send(_superBusAnimator, StaticStrings::BusArriving);
  _gatesPopupManager->ShowOrRefreshPopup();
}

void BusController::Send(const Ref<Animator>& bus, const char* trigger) {
  // OpenGate reads this to tell whose passengers to let off.
  _currentBusAnimator = bus;
  _canSpawnBus = false;
  bus->SetTrigger(trigger);
}

Routine BusController::OpenGate() {
  const Ref<Animator> bus = _currentBusAnimator;
  // The count is fixed as the gate opens, so a capacity upgrade during unloading counts from the
  // next bus. At the default spacing of 0.2 s, 20 passengers take about 4 s.
  const int passengers = bus == _superBusAnimator ? _superBusCapacity : _currentCapacity;

  for (int i = 0; i < passengers && _canOpenGate; ++i) {
    _crowdController->SpawnCrowdBehaviours();
    co_await GameSeconds(_timeBetweenCrowdSpawn);
  }
  if (!_canOpenGate) co_return;  // an ascend cleared the park meanwhile

  _canSpawnBus = true;
  bus->SetTrigger(StaticStrings::BusLeaving);
}

void BusController::CallSuperBus(int capacity) {
  _superBusCapacity = capacity;
  _superBusCalled = true;
}

void BusController::EnableBusFrequencyBooster(bool enable) {
  busFrequencyBoosterEnabled = enable;
  if (enable) _timer = Time::Game() - kLongAgoSeconds;
}

void BusController::Upgrade(int featureIndex) {
  if (!CanUpgrade(_currencyController->GetCurrentMoney(), featureIndex)) return;

  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactLight);
  IdleFeature& feature = GetBusFeatureByIndex(featureIndex);
  // The price must be read before the unlock, after which the next level is a different one.
  const Money price = feature.GetNextLevelPrice();
  // Tested before the unlock too, while the index is still 0, so it holds just for the first
  // capacity upgrade after the free level.
  if (featureIndex == kCapacity && feature.CurrentLevelIndex() == 0) AdvanceTutorial();
  feature.UnlockNextLevel();
  ReadLevels();
  ChargeFor(price);

  _uiController->UpdateBus(featureIndex);
  ShowBusBodies();
  _uiController->UpdateFxBus(featureIndex);
  SoundManager::Instance()->PlayClickUpgrade();
}

bool BusController::CanUpgrade(const BigInt& money, int featureIndex) const {
  const IdleFeature& feature = GetBusFeatureByIndex(featureIndex);
  return !feature.IsLocked() && feature.CanAffordNextLevel(money);  // locked only while an ascend runs
}

void BusController::ReadLevels() {
  _currentCapacity = _busFeatureCapacity->GetCurrentLevelData<int>("capacity");
  _currentFrequency = _busFeatureFrequency->GetCurrentLevelData<float>("frequency");
  // Must follow the two reads above, which it is computed from. Capacity 5 every 7 s gives 42.86,
  // kept as 42; the booster is not counted.
  _nbPersonPerMinute = static_cast<int>(GetVisitorsPerMinute());
}

void BusController::ShowBusBodies() const {
  for (const auto* bodies : {&_bus1Visuals, &_bus2Visuals}) {
    const int count = static_cast<int>(bodies->size());
    // The body changes every second capacity level and stays at the last one: with three bodies,
    // levels 0 and 1 show body 0, 2 and 3 body 1, and from 4 on body 2.
    const int shown = std::min(_busFeatureCapacity->CurrentLevelIndex() / 2, count - 1);
    for (int i = 0; i < count; ++i) (*bodies)[i]->SetActive(i == shown);
  }
}

std::string BusController::GetStringValue(int featureIndex) const {
  if (featureIndex == kCapacity) return std::to_string(_currentCapacity);
  return featureIndex == kFrequency ? fmt::format("{:.1f}s", _currentFrequency) : "";
}

int BusController::GetLevelCountByIndex(int featureIndex) const {
  return GetBusFeatureByIndex(featureIndex).LevelCount();
}

IdleFeature& BusController::GetBusFeatureByIndex(int featureIndex) const {
  // Any index other than kCapacity yields the frequency feature, whereas GetStringValue answers an
  // unknown index with an empty string.
  return featureIndex == kCapacity ? *_busFeatureCapacity : *_busFeatureFrequency;
}

}  // namespace Vantoly
