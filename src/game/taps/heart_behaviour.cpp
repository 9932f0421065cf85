/*
 * Pays the player for a tap on the heart and answers it with a click, flying money and a haptic
 * impact.
 */
#include "game/taps/heart_behaviour.h"

#include "engine/scene/scene_object.h"
#include "game/economy/currency_controller.h"
#include "game/effects/fx_controller.h"
#include "game/sound/sound_manager.h"
#include "presentation/haptics/haptic_feedback_handler.h"

namespace Vantoly {

void HeartBehaviour::OnTap() {
  // Only OnEnable undoes this, so one appearance pays no more than once.
  SetTappable(false);
  SoundManager::Instance()->PlayClick();

  CurrencyController& currency = *CurrencyController::Instance();
  const Money tip = currency.GetCurrentTicketCost() / 2;
  currency.Gain(tip);
  FxController::Instance()->EmitMoney(Object().Position(), tip, /*isShop=*/true);
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactLight);
}

}  // namespace Vantoly
