/*
 * Counts the waits in progress in one shared slot and subtracts their time from the real clock.
 * Overlapping waits count once, since only the first one held starts the span and only the last
 * one released closes it.
 */
#include "framework/services/player_wait.h"

#include "engine/core/time.h"

namespace Tarnic::ServicesManagerNS {

struct PlayerWait::Waits final : Owner {
  int held = 0;
  double heldSince = 0;
  /// Of the waits that have ended.
  double waitedSeconds = 0;
};

PlayerWait::PlayerWait() : _waits(Slot<Waits>()) {
  if (_waits->held++ == 0) _waits->heldSince = Time::Real();
}

PlayerWait::~PlayerWait() {
  if (_waits && --_waits->held == 0) _waits->waitedSeconds += Time::Real() - _waits->heldSince;
}

double PlayerWait::RealSecondsExceptWaits() {
  const Waits& waits = Slot<Waits>();
  // With 10 seconds already waited and a new wait begun at 50, this gives 40 throughout. If that
  // wait ends at 55, the total becomes 15 and 55 - 15 continues from 40 without a jump.
  return (waits.held > 0 ? waits.heldSince : Time::Real()) - waits.waitedSeconds;
}

}  // namespace Tarnic::ServicesManagerNS
