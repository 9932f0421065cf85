#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
class WorldText;
}  // namespace Engine

namespace Vantoly {

class CrowdController;
class CurrencyController;
class GatesPopupManager;
class IdleFeature;
class IdleFeaturesLevelsPricesScriptable;
class UiController;

/// The bus line: sends a bus whenever one is due, lets its passengers off, and sells capacity and frequency.
class BusController final : public Component {
 public:
  /// The values of `featureIndex`.
  static constexpr int kCapacity = 0;
  static constexpr int kFrequency = 1;

  void Init();
  void UpdateBus();
  /// Stops the line and takes its upgrades away, for an ascend.
  void Reset();

  /// These do nothing unless the money covers the next level.
  void UpgradeBusCapacity() { Upgrade(kCapacity); }
  void UpgradeBusFrequency() { Upgrade(kFrequency); }
  [[nodiscard]] bool CanUpgrade(const BigInt& money, int featureIndex) const;

  /// The feature's current value as the panel shows it.
  [[nodiscard]] std::string GetStringValue(int featureIndex) const;
  [[nodiscard]] int GetLevelCountByIndex(int featureIndex) const;
  [[nodiscard]] IdleFeature& GetBusFeatureByIndex(int featureIndex) const;
  [[nodiscard]] int GetCurrentCapacity() const { return _currentCapacity; }
  /// Seconds between buses.
  [[nodiscard]] float GetCurrentFrequency() const { return _currentFrequency; }
  /// Visitors a minute by the timetable: in whole visitors, and exactly.
  [[nodiscard]] int GetNbPersonPerMinute() const { return _nbPersonPerMinute; }
  [[nodiscard]] float GetVisitorsPerMinute() const {
    return 60 / _currentFrequency * static_cast<float>(_currentCapacity);
  }

  /// Sends the next of the regular buses, and counts the wait for another from now. The stop must be free.
  void SendRegularBus(bool startsAtTheStop = false);
  /// It comes as soon as the stop is free.
  void CallSuperBus(int capacity);
  /// Halves the time between buses; switching it on makes the next one due at once.
  void EnableBusFrequencyBooster(bool enable);

  /// Lets the passengers off one by one, then sends the bus away.
  Routine OpenGate();

 private:
  friend class ParkBuilder;

  static constexpr double kLongAgoSeconds = 1000;

  void Upgrade(int featureIndex);
  void ReadLevels();
  void ShowBusBodies() const;
  void UpdateCountdown(double due);
  void SendSuperBus();
  void Send(const Ref<Animator>& bus, const char* trigger);

  Ref<CrowdController> _crowdController;
  Ref<CurrencyController> _currencyController;
  Ref<GatesPopupManager> _gatesPopupManager;
  Ref<UiController> _uiController;
  IdleFeaturesLevelsPricesScriptable* _busesStat = nullptr;
  std::vector<Ref<Animator>> _busAnimators;
  Ref<Animator> _superBusAnimator;
  std::vector<Ref<SceneObject>> _bus1Visuals;
  std::vector<Ref<SceneObject>> _bus2Visuals;
  Ref<WorldText> _textTimer;
  float _timeBetweenCrowdSpawn = 0.2f;

  IdleFeature* _busFeatureCapacity = nullptr;
  IdleFeature* _busFeatureFrequency = nullptr;
  Ref<Animator> _currentBusAnimator;
  float _currentFrequency = 0;
  /// When the last regular bus was sent.
  double _timer = -kLongAgoSeconds;
  float _timerOneSecond = 0;
  int _currentCapacity = 0;
  int _nbPersonPerMinute = 0;
  size_t _lastBusIndex = 0;
  int _superBusCapacity = 0;
  bool _superBusCalled = false;
  bool _canSpawnBus = false;
  bool _canOpenGate = false;
  bool busFrequencyBoosterEnabled = false;
};

}  // namespace Vantoly
