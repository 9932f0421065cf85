/*
 * Supplies the schedule, the duration and the effect of the quicker buses, while the base class
 * handles the ad and the countdown.
 */
#include "game/offers/boosts/x2_popup_manager.h"

#include "game/buses/bus_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/park/game_controller.h"

namespace Vantoly {

x2PopupManager::x2PopupManager()
    : TimedBoostPopupManager("X2_BUSES_FREQUENCY_REWARD_POPUP", "X2",
                             IdleFeaturesLevelsPricesScriptable::Instance().x2BusesPopupDuration) {}

void x2PopupManager::Init() {
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  StartSchedule(tuning.x2BusesPopupInitialDelay, tuning.x2BusesPopupDelay);
}

// A gift during a running boost passes true again before any false, so this must set a state and
// not add one up.
void x2PopupManager::ApplyBoost(bool isOn) {
  GameController::Instance()->BusController().EnableBusFrequencyBooster(isOn);
}

}  // namespace Vantoly
