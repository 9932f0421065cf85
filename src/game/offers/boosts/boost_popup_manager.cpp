/*
 * Takes an offer from its schedule through a rewarded ad to the boost: a click starts `TakeOffer`,
 * which waits for the ad and then calls the subclass's `GrantBoost`. For a timed boost that leads
 * to `EnableBooster`, after which `Update` counts `_remainingTime` down until `EndBoost`. A
 * positive `_remainingTime` is what marks the boost as running, and it holds back the offer
 * meanwhile.
 */
#include "game/offers/boosts/boost_popup_manager.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/numbers.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "game/analytics/analytics_manager.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/offers/ads/vanto_ads_manager.h"
#include "game/offers/boosts/remaining_time.h"

namespace Vantoly {

void BoostPopupManager::StartSchedule(float firstDelay, float nextDelay) {
  autoHideAfter = std::trunc(IdleFeaturesLevelsPricesScriptable::Instance().autoHidePopupDelay);
  initialDelay = std::trunc(firstDelay);
  delay = std::trunc(nextDelay);
  DelayedPopupManager::Init();
}

Task<> BoostPopupManager::TakeOffer() {
  // No ad starts unless the offer is displayed, and one that earns nothing ends the attempt here,
  // with the popup left as it is.
  if (!IsDisplayed() || !co_await WatchRewardedAd(this, _placement)) co_return;
  AnalyticsManager::ActivateBoost(_boostName);
  GrantBoost();
}

TimedBoostPopupManager::TimedBoostPopupManager(std::string placement, std::string boostName, float duration)
    : BoostPopupManager(std::move(placement), std::move(boostName)), _duration(std::trunc(duration)) {}

void TimedBoostPopupManager::EnableBooster(float seconds) {
  // Replaces the time left instead of adding to it: a gift of 30 seconds with 50 still to run
  // leaves 30.
  _remainingTime = seconds > 0 ? seconds : _duration;
  // A restart gets here again with no `ApplyBoost(false)` in between, so a subclass whose effect
  // adds up has to refuse restarts, as `GatesPopupManager` does.
  ApplyBoost(true);
  timer.display->SetActive(true);
  RefreshTimer();

  // A gift can start the boost while only the small offer is up.
  HideFullPopup();
  HidePopup();
}

void TimedBoostPopupManager::ShowPopup() {
  if (!IsBoosting()) BoostPopupManager::ShowPopup();
}

void TimedBoostPopupManager::ShowOrRefreshPopup() {
  if (!IsBoosting()) BoostPopupManager::ShowOrRefreshPopup();
}

void TimedBoostPopupManager::ShowFullPopup() {
  BoostPopupManager::ShowFullPopup();
  totalDurationText->SetText(ShortestText(_duration) + "s");
}

void TimedBoostPopupManager::Reset() {
  BoostPopupManager::Reset();
  // The check keeps `ApplyBoost(false)` from undoing a boost that was never applied.
  if (IsBoosting()) EndBoost();
}

std::string TimedBoostPopupManager::GetRemainingTimeString() const { return RemainingTimeText(_remainingTime); }

void TimedBoostPopupManager::Update() {
  BoostPopupManager::Update();
  if (!IsBoosting()) return;
  _remainingTime -= Time::Delta();
  // Asked again because the subtraction may just have used up the rest; `EndBoost` then sets 0, so
  // the next frame stops at the check above.
  IsBoosting() ? RefreshTimer() : EndBoost();
}

void TimedBoostPopupManager::EndBoost() {
  _remainingTime = 0;
  ApplyBoost(false);
  timer.display->SetActive(false);
}

void TimedBoostPopupManager::RefreshTimer() const {
  timer.timeDisplayText->SetText(GetRemainingTimeString());
  timer.timeDisplayImg->SetFillAmount(GetRemainingTimePercentage());
}

}  // namespace Vantoly
