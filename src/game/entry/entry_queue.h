#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "game/entry/entry_lane.h"

namespace Vantoly {

/// The cashiers of all open lanes.
class EntryQueue final : public Component {
 public:
  /// Events of the bus, each carrying the lane's id as an `int`.
  static constexpr const char* ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION = "OnCustomerEnterEventNotification";
  static constexpr const char* ON_CUSTOMER_ENTER_IN_LANE_NOTIFICATION = "OnCustomerEnterInLaneEventNotification";
  static constexpr const char* LAST_CUSTOMER = "OnLastCustomerEnter";

  using OnCustomerEnterEvent = Signal<int>;

  void Init();
  void UpdateQueue();
  void ActivateQuickLanes(bool on);

  void AddWaiterOnLane(int lane) { ForceAddWaitersOnLane(1, lane); }
  void AddWaiterByIndex(int lane) { AddWaiterOnLane(lane); }
  void ForceAddWaitersOnLane(int count, int lane);
  /// Each joins the shortest lane; a full one takes more only when forced.
  void AddWaitersEquallyOnLanes(int count, bool force);

  /// These answer 0 for a lane that is not open.
  [[nodiscard]] int GetWaitersCountOnLane(int lane) const;
  [[nodiscard]] float GetWaiterTimeToEnterPercentageOnLane(int lane) const;
  [[nodiscard]] float GetWaiterArrivalPercentageOnLane(int lane) const;
  /// By the plain cashier times, without the golden gate's halving.
  [[nodiscard]] int GetNbPersonPerMinute() const;
  /// What the lanes really let in while they have visitors waiting, with no boost.
  [[nodiscard]] float GetAdmissionsPerMinute() const;

  bool gatesOpen = true;
  int queuingLines = 1;
  /// In lane order.
  std::vector<EntryLane> lanes;
  bool quickLanesEnabled = false;
  OnCustomerEnterEvent onCustomerEnterEvent;
  OnCustomerEnterEvent onCustomerEnterInLaneEvent;

 private:
  [[nodiscard]] bool IsOpen(int lane) const { return lane >= 0 && lane < std::ssize(lanes); }

  bool _alreadyInit = false;
};

}  // namespace Vantoly
