#pragma once

namespace Vantoly {

/// The cashier of one open lane: counts who stands in it and admits one of them per interval.
struct EntryLane {
  /// Raises "updateFillAmountEntries" with a `const EntryLane*` while anyone waits, and the admission events.
  void Update(bool quickLanes);

  /// The seconds between two admissions.
  [[nodiscard]] float GetWaiterTimeToEnter() const;
  /// Visitors a minute that a cashier of that many seconds lets in through the golden gate, with no boost.
  [[nodiscard]] static float AdmissionsPerMinute(float cashierSeconds);
  /// How far the current admission has got, from 0 to 1.
  [[nodiscard]] float GetWaiterTimeToEnterPercentage() const;
  [[nodiscard]] float GetWaiterArrivalPercentage() const;
  [[nodiscard]] int GetMaxWaiter() const { return maxWaiters; }

  /// Up to `maxWaiters`.
  void AddWaiters(int count);
  void ForceAddWaiters(int count);
  /// Brings the current admission to a tenth of a second short of the cashier time.
  void ForceCurrentWaiterToEnter();

  int laneID = 0;
  int maxWaiters = 100;
  float waiterTimeToEnter = 2;
  float waiterArrivalDelay = 0.5f;
  float fastLanesEnabledDelay = 0.1f;
  bool quickLanesEnabled = false;
  int nbWaitersInLane = 0;
  float currentWaiterTimeToEnter = 0;
  float currentWaiterArrivalDelay = 0;
};

}  // namespace Vantoly
