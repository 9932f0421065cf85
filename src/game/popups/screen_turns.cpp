/*
 * Decides who may use the screen: claims in the order they were staked, then the offers. Waiting
 * callers hold a task, and LateUpdate completes it when their turn comes. A claim can hold the
 * offers back for a limited time, and its entry stays in `_claims` until its handle releases it.
 */
#include "game/popups/screen_turns.h"

#include <algorithm>
#include <utility>

#include "ads/rating/rating_pop_up_service.h"
#include "engine/core/time.h"
#include "game/hud/ui_controller.h"
#include "game/park/game_controller.h"
#include "game/popups/base_popup_manager.h"
#include "game/tutorial/onboarding_manager.h"

namespace Vantoly {

bool ScreenTurns::IsTurnOf(Claimant claimant) const {
  if (claimant == Claimant::Offer) return !IsTaken() && !IsHeld(/*onlyFromItsTurn=*/false) && !IsClaimBehindOffers();

  const auto isShown = [](const Ref<BasePopupManager>& popup) { return popup->IsDisplayed(); };
  // Other claimants also wait for small offers to be hidden, not just for windows.
  return IsOpenToClaims() && std::ranges::none_of(popups, isShown);
}

bool ScreenTurns::IsParkFree() const {
  // A claim that had its turn and no longer holds does not count, even if it is not yet released.
  const auto isComing = [](const Entry& claim) { return claim.holds || !claim.hasTurn; };
  return !IsTaken() && !game->UiController().IsInUI() && std::ranges::none_of(_claims, isComing);
}

Task<> ScreenTurns::OfferTurn() {
  if (IsTurnOf(Claimant::Offer)) return CompletedTask();
  // Offers that wait share one task and are let through together.
  _isOfferWaiting = true;
  return _offerTurn.GetTask();
}

ScreenTurns::Claim ScreenTurns::Stake(Claimant claimant) {
  Entry& claim = _claims.emplace_back(Entry{.id = ++_lastId, .claimant = claimant});
  // The handle carries an id, not the entry's address, because entries move as `_claims` grows and
  // shrinks.
  return {this, claim.id, claim.turn};
}

void ScreenTurns::LateUpdate() {
  // Lapsing comes first, so a hold that ends in this frame can free the screen in the same frame.
  LetClaimsLapse();
  GiveTurns();
}

void ScreenTurns::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  // Losing focus ends the holds but keeps the entries, so a waiting claim can still get its turn.
  for (Entry& claim : _claims) claim.holds = false;
}

/// Only the time in which a claim is what holds the offers back counts: the tutorial, say, would hold them anyway.
void ScreenTurns::LetClaimsLapse() {
  if (_claims.empty() || IsTaken()) return;
  for (Entry& claim : _claims) {
    if (claim.holds && (claim.heldSeconds += Time::Delta()) >= kClaimSeconds) claim.holds = false;
  }
}

/// In the order of the claims; each one given holds back the rest.
void ScreenTurns::GiveTurns() {
  for (Entry& claim : _claims) {
    if (claim.hasTurn || !IsTurnOf(claim.claimant)) continue;
    claim.hasTurn = claim.holds = true;
    // The time starts again with the turn, so waiting does not use up the time the claim may hold
    // the screen afterwards.
    claim.heldSeconds = 0;
    claim.turn.SetResult();
  }
  if (_isOfferWaiting && IsTurnOf(Claimant::Offer)) {
    _isOfferWaiting = false;
    // A fresh source is put in place before the old one completes, so an offer that starts waiting
    // during the completion gets the next turn.
    std::exchange(_offerTurn, {}).SetResult();
  }
}

// The HUD's UI mode by itself does not count here; it blocks claims and IsParkFree, but not
// offers.
bool ScreenTurns::IsTaken() const {
  const auto isWindowUp = [](const Ref<BasePopupManager>& popup) { return popup->HoldsUiMode(); };
  return game->IsAscending() || game->IsTutoAscendDue() || OnboardingManager::Instance()->IsOnScreen() ||
         game->UiController().IsCelebrationOnScreen() || RatingPopUpService::IsRatePopUpShown() ||
         std::ranges::any_of(popups, isWindowUp);
}

bool ScreenTurns::IsOpenToClaims() const {
  // Counts only holds of claims that had their turn; otherwise waiting claims would block one
  // another.
  return !IsTaken() && !game->UiController().IsInUI() && !IsHeld(/*onlyFromItsTurn=*/true);
}

/// Offers that the visitors keep asking for would otherwise keep a claim whose hold has ended from its turn for good.
bool ScreenTurns::IsClaimBehindOffers() const {
  return std::ranges::any_of(_claims, [](const Entry& claim) { return !claim.hasTurn; }) && IsOpenToClaims();
}

bool ScreenTurns::IsHeld(bool onlyFromItsTurn) const {
  return std::ranges::any_of(
      _claims, [onlyFromItsTurn](const Entry& claim) { return claim.holds && (claim.hasTurn || !onlyFromItsTurn); });
}

void ScreenTurns::Release(int id) {
  std::erase_if(_claims, [id](const Entry& claim) { return claim.id == id; });
}

// The source is left without `_turns`, so releasing it later does not drop the claim that moved.
ScreenTurns::Claim::Claim(Claim&& other) noexcept
    : _turns(std::exchange(other._turns, {})), _id(other._id), _turn(other._turn) {}

ScreenTurns::Claim& ScreenTurns::Claim::operator=(Claim&& other) noexcept {
  if (this == &other) return *this;
  // The claim held so far is given up before the other one is taken over; otherwise its entry
  // would stay in the list.
  Release();
  _turns = std::exchange(other._turns, {});
  _id = other._id;
  _turn = other._turn;
  return *this;
}

Task<> ScreenTurns::Claim::Turn() const { return _turn.GetTask(); }

void ScreenTurns::Claim::Release() {
  // Emptying `_turns` first makes a second release do nothing.
  if (const Ref<ScreenTurns> turns = std::exchange(_turns, {})) turns->Release(_id);
}

}  // namespace Vantoly
