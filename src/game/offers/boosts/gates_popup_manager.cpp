/*
 * Opens the gates for the length of a timed boost, adding queue places at the start and taking the
 * same number back at the end. That balance holds only if each opening is followed by one closing
 * before the next.
 */
#include "game/offers/boosts/gates_popup_manager.h"

#include "engine/animation/animator.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/entry/entry_queue.h"
#include "game/entry/entry_queue_controller.h"
#include "game/park/game_controller.h"

namespace Vantoly {
namespace {

constexpr int kExtraPlacesPerLane = 20;

}  // namespace

GatesPopupManager::GatesPopupManager()
    : TimedBoostPopupManager("GATES_REWARD_POPUP", "GatesOpen",
                             IdleFeaturesLevelsPricesScriptable::Instance().gatesPopupDuration) {}

void GatesPopupManager::Init() {
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  StartSchedule(tuning.gatesPopupInitialDelay, tuning.gatesPopupDelay);
}

void GatesPopupManager::EnableBooster(float seconds) {
  // A second opening would bring the extra places to 40, of which the single closing takes back
  // 20. A gift that arrives meanwhile is therefore dropped and doesn't lengthen the time.
  if (!IsBoosting()) TimedBoostPopupManager::EnableBooster(seconds);
}

/// Visitors who stand in the extra places when the gates close keep them.
void GatesPopupManager::ApplyBoost(bool isOn) {
  EntryQueueController& entry = GameController::Instance()->EntryQueueController();
  entry.EntryQueue().ActivateQuickLanes(isOn);
  entry.AddNbInQueueMax(isOn ? kExtraPlacesPerLane : -kExtraPlacesPerLane);
  worldGatesAnimator->SetTrigger(isOn ? "OpenTheGates" : "CloseTheGates");
}

}  // namespace Vantoly
