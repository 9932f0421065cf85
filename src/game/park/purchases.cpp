/*
 * Announces prices to be paid as events and repairs the buying order of a feature list.
 */
#include "game/park/purchases.h"

#include "framework/events/event_dispatcher.h"
#include "game/economy/static_strings.h"

namespace Vantoly {

void ChargeFor(const Money& price) { EventDispatcher::Trigger<Money>(StaticStrings::Upgrade, price); }

void CloseGapsInSave(std::span<IdleFeature> features) {
  bool isLaterOneBought = false;
  // Going backwards needs one pass: locked, bought, locked, bought, locked becomes four bought and
  // one locked.
  for (auto feature = features.rbegin(); feature != features.rend(); ++feature) {
    if (isLaterOneBought && feature->IsLocked()) feature->SetCurrentLevelIndex(0);
    isLaterOneBought = !feature->IsLocked();
  }
}

}  // namespace Vantoly
