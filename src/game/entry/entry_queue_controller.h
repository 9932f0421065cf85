#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/economy/idle_feature.h"

namespace Vantoly {

class CrowdBehaviour;
class CurrencyController;
class EntryQueue;
class IdleFeaturesLevelsPricesScriptable;
class UiController;

/// One look of a lane in the scene.
struct PhysicalLane {
  Ref<SceneObject> VisuelActivObject;
  Ref<SceneObject> VisuelCloseObject;
  Ref<SceneObject> FirstPlace;
};

/// Where a place is, counted from 1: a queue runs back along -z.
[[nodiscard]] inline Vec3 PlaceInLane(Vec3 firstPlace, float spacing, int place) {
  return firstPlace - Vec3(0, 0, spacing * static_cast<float>(place - 1));
}

/// Gives arriving visitors a lane and a place in it, moves them up as the cashiers admit them, and sells lane levels.
class EntryQueueController final : public Component {
 public:
  static constexpr int kNoLane = -1;
  /// The burst that greets a newly opened lane is a sibling of its open look.
  static constexpr const char* kLevelUpParticleName = "Particle_LevelUp";

  void Init();
  void UpdateEntryQueue();
  /// Closes every lane but the first, for an ascend.
  void Reset();
  [[nodiscard]] Vantoly::EntryQueue& EntryQueue() const { return *_entryQueue; }

  // Places, counted from 1

  /// The emptiest open lane that has room, or `kNoLane`.
  [[nodiscard]] int GetBetterLane() const;
  [[nodiscard]] int NumLastPlaceByLaneIndex(int lane) const { return GetNbLaneByIndex(lane) + 1; }
  [[nodiscard]] Vec3 GetDestinationByLaneIndexAndPlace(int lane, int place) const;
  void AddToNbLane(int lane, CrowdBehaviour& visitor);
  /// Takes the visitor's ticket, and floats it over the lane.
  void RemoveToNbLane(int lane, CrowdBehaviour& visitor);
  /// The visitors assigned to a lane, whether they stand in it yet or not.
  [[nodiscard]] int GetNbLaneByIndex(int lane) const;
  [[nodiscard]] std::vector<int> GetNbWaitersInLanes() const;
  [[nodiscard]] int GetMaxWaitersInLanes() const { return _nbMaxByLane; }
  void AddNbInQueueMax(int count) { _nbMaxByLane += count; }
  void AddWaiterByIndex(int lane);
  void TempAddBusWaiter(int count);

  // Levels

  /// Does nothing unless the money covers it and the lane is open or the next to open.
  void UpgradeEntry(int index);
  /// Whether there is a next level and the money covers it.
  [[nodiscard]] bool GetUpgrade(const Money& money, int index) const;
  [[nodiscard]] IdleFeature& GetEntryFeature(int index) const;
  [[nodiscard]] int GetLevelCount() const { return _levelCount; }
  /// Also the number of open lanes.
  [[nodiscard]] int GetNextLaneToUnlock() const { return static_cast<int>(_crowdListOnLane.size()); }
  void SetGoldenGate(bool golden);

  [[nodiscard]] int GetNbPersonPerMinFromAllLanes() const;
  /// As of the last purchase, and never 0.
  [[nodiscard]] int GetNbPersonPerMin() const { return _nbPersonPerMinute; }
  void SetNbPersonPerMin(int count);
  /// By the plain cashier time.
  [[nodiscard]] static float GetNbPerMinuteOnFeature(const IdleFeature& feature);
  /// What the open lanes really let in, through the golden gate; for one lane's level, and for all of them.
  [[nodiscard]] static float GetAdmissionsPerMinuteOnFeature(const IdleFeature& feature);
  [[nodiscard]] float GetAdmissionsPerMinute() const;

 private:
  friend class ParkBuilder;

  void LockLane(int index);
  void UnlockLane(const IdleFeature& feature, int index);
  void OpenBoughtLane(int index);
  Routine PlayOpeningFx(int index);
  void MoveEntryQueue(int lane);
  Routine FixEntryBug(int lane);

  Ref<Vantoly::EntryQueue> _entryQueue;
  Ref<UiController> _uiController;
  Ref<CurrencyController> _currencyController;
  IdleFeaturesLevelsPricesScriptable* _entryStat = nullptr;
  std::vector<PhysicalLane> _physicalLanes;
  std::vector<PhysicalLane> _physicalGoldenLanes;
  Ref<SceneObject> _goldenGate;
  Ref<SceneObject> _normalGate;
  float _distanceBetweenPlaces = 0.75f;
  int _nbMaxByLane = 10;

  std::span<IdleFeature> _entryFeatures;
  std::vector<std::vector<Ref<CrowdBehaviour>>> _crowdListOnLane;
  int _levelCount = 0;
  int _nbPersonPerMinute = 0;
  bool _goldenGateActive = false;
  bool _alreadyInit = false;
};

}  // namespace Vantoly
