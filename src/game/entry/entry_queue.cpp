/*
 * Drives the open lanes' cashiers together and spreads new waiters over them. Lanes raise their
 * events on the bus, and this class passes them on through its own signals. A lane's number is its
 * position in the list, so whoever fills the list must keep it in lane order.
 */
#include "game/entry/entry_queue.h"

#include "framework/events/event_dispatcher.h"

namespace Vantoly {

void EntryQueue::Init() {
  quickLanesEnabled = false;
  // A repeated call still switches quick lanes off, but must not listen twice, or each admission
  // would be raised twice.
  if (std::exchange(_alreadyInit, true)) return;

  EventDispatcher::Listen<int>(this, ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION,
                               [this](int lane) { onCustomerEnterEvent.Raise(lane); });
  EventDispatcher::Listen<int>(this, ON_CUSTOMER_ENTER_IN_LANE_NOTIFICATION,
                               [this](int lane) { onCustomerEnterInLaneEvent.Raise(lane); });
}

void EntryQueue::UpdateQueue() {
  // Closed gates freeze the admission timers where they stand.
  if (!gatesOpen) return;
  for (EntryLane& lane : lanes) lane.Update(quickLanesEnabled);
}

void EntryQueue::ActivateQuickLanes(bool on) {
  quickLanesEnabled = on;
  if (!on) return;
  for (EntryLane& lane : lanes) lane.ForceCurrentWaiterToEnter();
}

void EntryQueue::ForceAddWaitersOnLane(int count, int lane) {
  if (IsOpen(lane)) lanes[lane].ForceAddWaiters(count);
}

void EntryQueue::AddWaitersEquallyOnLanes(int count, bool force) {
  // The search runs again for each waiter: adding 3 to lanes of 4, 2 and 3 gives 4, 4 and 4. Ties
  // go to the lower lane.
  for (int i = 0; i < count; ++i) {
    EntryLane* shortest = nullptr;
    for (EntryLane& lane : lanes) {
      const bool hasRoom = force || lane.nbWaitersInLane < lane.maxWaiters;
      if (hasRoom && (!shortest || lane.nbWaitersInLane < shortest->nbWaitersInLane)) shortest = &lane;
    }
    // No lane has room, or none is open; the remaining waiters are dropped.
    if (!shortest) return;
    shortest->ForceAddWaiters(1);
  }
}

int EntryQueue::GetWaitersCountOnLane(int lane) const { return IsOpen(lane) ? lanes[lane].nbWaitersInLane : 0; }

float EntryQueue::GetWaiterTimeToEnterPercentageOnLane(int lane) const {
  return IsOpen(lane) ? lanes[lane].GetWaiterTimeToEnterPercentage() : 0;
}

float EntryQueue::GetWaiterArrivalPercentageOnLane(int lane) const {
  return IsOpen(lane) ? lanes[lane].GetWaiterArrivalPercentage() : 0;
}

int EntryQueue::GetNbPersonPerMinute() const {
  int sum = 0;
  for (const EntryLane& lane : lanes) {
    // The slower of arrival and cashier sets the pace. Each lane is truncated before the sum: two
    // lanes of 0.7 s give 85 + 85 = 170.
    sum += static_cast<int>(60 / std::max(lane.waiterTimeToEnter, lane.waiterArrivalDelay));
  }
  return sum;
}

float EntryQueue::GetAdmissionsPerMinute() const {
  float sum = 0;
  for (const EntryLane& lane : lanes) sum += EntryLane::AdmissionsPerMinute(lane.waiterTimeToEnter);
  return sum;
}

}  // namespace Vantoly
