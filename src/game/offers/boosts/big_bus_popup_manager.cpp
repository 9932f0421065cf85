/*
 * Derives the super bus's size from the current bus capacity, both for the label of the full popup
 * and for the bus that is sent. The figure is worked out afresh each time, so the two agree as
 * long as that capacity doesn't change in between.
 */
#include "game/offers/boosts/big_bus_popup_manager.h"

#include <algorithm>

#include "engine/ui/visuals/label.h"
#include "game/buses/bus_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/park/game_controller.h"

namespace Vantoly {

void BigBusPopupManager::Init() {
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  _multiplier = static_cast<int>(tuning.bigBusPopupSizeMultiplier);
  _maxCapacity = static_cast<int>(tuning.bigBusPopupMaxSize);
  StartSchedule(tuning.bigBusPopupInitialDelay, tuning.bigBusPopupDelay);
}

void BigBusPopupManager::ShowFullPopup() {
  BoostPopupManager::ShowFullPopup();
  capacityText->SetText(std::to_string(GetBigCapacity()));
}

void BigBusPopupManager::EnableBooster() {
  GameController::Instance()->BusController().CallSuperBus(GetBigCapacity());
  HideFullPopup();
}

// With the defaults of 4 and 200, a current capacity of 30 gives 120, while 60 gives 200 rather
// than 240.
int BigBusPopupManager::GetBigCapacity() const {
  return std::min(GameController::Instance()->BusController().GetCurrentCapacity() * _multiplier, _maxCapacity);
}

}  // namespace Vantoly
