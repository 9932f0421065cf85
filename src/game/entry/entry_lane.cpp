/*
 * Runs one lane's cashier as a timer and a head count. While someone waits, each update adds the
 * frame time, reports progress on the event bus and, once the interval has passed, admits one
 * visitor. The add and force methods change the count or the timer between updates.
 */
#include "game/entry/entry_lane.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "framework/events/event_dispatcher.h"
#include "game/economy/static_strings.h"
#include "game/entry/entry_queue.h"

namespace Vantoly {
namespace {

constexpr float kGoldenGateFactor = 0.5f;

}  // namespace

void EntryLane::Update(bool quickLanes) {
  quickLanesEnabled = quickLanes;
  if (nbWaitersInLane <= 0) return;

  currentWaiterTimeToEnter += Time::Delta();
  EventDispatcher::Trigger<const EntryLane*>(StaticStrings::UpdateFillAmountEntries, this);
  if (currentWaiterTimeToEnter <= GetWaiterTimeToEnter()) return;

  // The count drops and the timer restarts before the events go out, so listeners read the state
  // after the admission. Time beyond the interval is dropped, and one update admits one visitor at
  // most.
  --nbWaitersInLane;
  currentWaiterTimeToEnter = 0;
  EventDispatcher::Trigger<int>(EntryQueue::ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION, laneID);
  if (nbWaitersInLane == 0) EventDispatcher::Trigger<int>(EntryQueue::LAST_CUSTOMER, laneID);
}

float EntryLane::GetWaiterTimeToEnter() const {
  return quickLanesEnabled ? fastLanesEnabledDelay : waiterTimeToEnter * kGoldenGateFactor;
}

float EntryLane::AdmissionsPerMinute(float cashierSeconds) { return 60 / (cashierSeconds * kGoldenGateFactor); }

float EntryLane::GetWaiterTimeToEnterPercentage() const {
  return std::min(currentWaiterTimeToEnter / GetWaiterTimeToEnter(), 1.0f);
}

float EntryLane::GetWaiterArrivalPercentage() const {
  return std::min(currentWaiterArrivalDelay / waiterArrivalDelay, 1.0f);
}

void EntryLane::AddWaiters(int count) { nbWaitersInLane = std::min(nbWaitersInLane + count, maxWaiters); }

void EntryLane::ForceAddWaiters(int count) { nbWaitersInLane += std::max(count, 0); }

void EntryLane::ForceCurrentWaiterToEnter() {
  // A 2 s cashier jumps to 1.9 s, past both the halved 1 s interval and the default quick one of
  // 0.1 s, so the next update admits. An empty lane keeps its timer, or the next arrival would
  // inherit the jump.
  if (nbWaitersInLane > 0) currentWaiterTimeToEnter = waiterTimeToEnter - 0.1f;
}

}  // namespace Vantoly
