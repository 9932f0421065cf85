/*
 * Offers a sum made of the ticket cost, the visitors the buses bring per minute and a random
 * multiplier, and pays it for a rewarded ad. What is earned goes into `_owed` first, and `Pay`
 * empties that. The delayed end of `TakeOffer`, a loss of focus and quitting all call `Pay`, so a
 * player who leaves during the delay is still paid.
 */
#include "game/offers/boosts/vip_popup_manager.h"

#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/data/random.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/button.h"
#include "game/buses/bus_controller.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/offers/ads/vanto_ads_manager.h"
#include "game/offers/payout.h"
#include "game/park/game_controller.h"

namespace Vantoly {

void VIPPopupManager::Init() {
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  _minMultiplier = static_cast<int>(tuning.VIPPopupMinMultiplier);
  _maxMultiplier = static_cast<int>(tuning.VIPPopupMaxMultiplier);
  delay = std::trunc(tuning.VIPPopupDelay);
  DelayedPopupManager::Init();
}

void VIPPopupManager::ShowPopup() {
  // `TakeOffer` leaves the button off even when the ad earns nothing, so a new offer has to turn
  // it on again.
  button->SetInteractable(true);
  CalculateNewMultiplier();
  // Asked ahead of the base call, so that a boat already in gets no second "Show" when the offer
  // is renewed.
  if (!IsDisplayed()) ShouldShowPopup(true);
  DelayedPopupManager::ShowPopup();
}

void VIPPopupManager::HidePopup() {
  if (IsDisplayed()) ShouldShowPopup(false);
  DelayedPopupManager::HidePopup();
}

void VIPPopupManager::OnBoatTapped() {
  CalculateNewMultiplier();
  ShowFullPopup();
}

void VIPPopupManager::CalculateNewMultiplier() {
  // The defaults of 15 and 25 give 15 to 24.
  _currentMultiplier = Random::Shared().Range(_minMultiplier, _maxMultiplier);
  totalEarningText->SetText(ShortString(GetTotalEarnings()));
  multiplierText->SetText("x" + std::to_string(_currentMultiplier));
}

// At a ticket cost of 10, a multiplier of 15 and 40 visitors a minute this is 6000. It follows the
// park, so the sum can differ from the one on the label if the cost or the buses change after the
// draw.
Money VIPPopupManager::GetTotalEarnings() const {
  const GameController& game = *GameController::Instance();
  return game.CurrencyController().GetCurrentTicketCost() * _currentMultiplier *
         game.BusController().GetNbPersonPerMinute();
}

void VIPPopupManager::ShouldShowPopup(bool show) const { popupAnimator->SetTrigger(show ? "Show" : "Hide"); }

Task<> VIPPopupManager::TakeOffer() {
  // Off before the wait, so a second tap can't start another attempt while the ad runs.
  button->SetInteractable(false);
  if (!co_await WatchRewardedAd(this, "VIPPopup")) co_return;

  // Another schedule may draw a new multiplier while the popup leaves.
  _owed += GetTotalEarnings();
  HideFullPopup();
  co_await kRewardDelay;
  Pay();
}

void VIPPopupManager::Pay() {
  // `std::exchange` clears the debt as it hands it over, so when a loss of focus has already paid,
  // the delayed call finds 0 and does nothing.
  if (_owed > 0) PayOut(std::exchange(_owed, 0), *fx);
}

void VIPPopupManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Pay();
}

}  // namespace Vantoly
