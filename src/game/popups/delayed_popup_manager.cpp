/*
 * Runs each schedule as a loop of delay, waiting for the offers' turn, showing and waiting until
 * hidden.
 */
#include "game/popups/delayed_popup_manager.h"

#include "game/park/game_controller.h"
#include "game/popups/screen_turns.h"

namespace Vantoly {

void DelayedPopupManager::Init() { initialDelay > 0 ? ShowIn(initialDelay) : ShowInDefaultDelay(); }

void DelayedPopupManager::ShowIn(float seconds) {
  CallAfter(this, GameSeconds(seconds), [this] { Show(); });
}

void DelayedPopupManager::Show() { ShowInTurn(); }

void DelayedPopupManager::ShowOrRefreshPopup() {
  if (GameController::Instance()->ScreenTurns().IsTurnOf(ScreenTurns::Claimant::Offer)) {
    BasePopupManager::ShowOrRefreshPopup();
  }
}

Routine DelayedPopupManager::ShowInTurn() {
  co_await GameController::Instance()->ScreenTurns().OfferTurn();
  // Does nothing if a refresh has already shown the popup; the schedule then waits for that
  // showing to end.
  ShowPopup();
  while (IsDisplayed()) co_await NextFrame();
  // The delay counts from hiding: with a delay of 60, a popup hidden at 100 falls due at 160.
  ShowInDefaultDelay();
}

void RewardPopupManager::Init() const {
  for (const Ref<DelayedPopupManager>& popup : popups) popup->Init();
}

void RewardPopupManager::Reset() const {
  for (const Ref<DelayedPopupManager>& popup : popups) popup->Reset();
}

}  // namespace Vantoly
