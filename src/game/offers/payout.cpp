/*
 * Adds an amount to the player's money and saves it at once, before the effect and the sound
 * announce it.
 */
#include "game/offers/payout.h"

#include "game/economy/currency_controller.h"
#include "game/effects/fx_controller.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

void PayOut(const Money& amount, SceneObject& fx) {
  CurrencyController& currency = *CurrencyController::Instance();
  currency.Gain(amount);
  currency.SaveCurrentMoney();
  RestartEffect(fx);
  SoundManager::Instance()->PlayEarnedMoney();
}

}  // namespace Vantoly
