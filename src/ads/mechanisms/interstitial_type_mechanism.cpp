/*
 * Decides after each game, or on a timer-only request, whether an interstitial is due, and passes
 * loads and displays on to the provider. The public entry points first record the game and the
 * kind of request, then call SafelyDisplayAd, whose steps ask ShouldDisplay.
 * ResetConditionalParametersAfterDisplay starts the counts and the interval anew.
 */
#include "ads/mechanisms/interstitial_type_mechanism.h"

namespace Tarnic::Ads {

Task<AdResponse> InterstitialTypeMechanism::DisplayAdAfterWonGame(AdRequest request) {
  return DisplayAdAfterGame(true, std::move(request));
}

Task<AdResponse> InterstitialTypeMechanism::DisplayAdAfterLostGame(AdRequest request) {
  return DisplayAdAfterGame(false, std::move(request));
}

Task<AdResponse> InterstitialTypeMechanism::DisplayAdAfterGame(bool isWon, AdRequest request) {
  // All of this must be set before the request, because ShouldDisplay reads it: the game just
  // ended counts towards its own ad.
  _ignoreGameCondition = false;
  _isLastGameWon = isWon;
  ++(isWon ? WonGamesCount : LostGamesCount);
  return SafelyDisplayAd(std::move(request));
}

Task<AdResponse> InterstitialTypeMechanism::DisplayAdWithTimerConditionOnly(AdRequest request) {
  _ignoreGameCondition = true;
  return SafelyDisplayAd(std::move(request));
}

void InterstitialTypeMechanism::ResetConditionalParametersAfterDisplay() {
  LastTimeAdsSeen = PlayTime();
  WonGamesCount = 0;
  LostGamesCount = 0;
  _isLastGameWon = false;
}

bool InterstitialTypeMechanism::ShouldDisplay() {
  // Evaluated before the cases, so that the elapsed start-up time is noted on each request that
  // gets this far.
  const bool timers = AreTimeIntervalsRespected();
  if (_ignoreGameCondition) return timers;
  // With this setting both the timers and the games must allow the ad. Without it either is
  // enough, provided that the rule about lost games holds.
  if (Config().PrintWhenTimersAndGamesConditionsAreFulfilled()) return timers && AreGameConditionsRespected();
  return WinLoseConditionFulfilled() && (timers || AreGameConditionsRespected());
}

bool InterstitialTypeMechanism::IsTimeSinceStartupElapsed() {
  _isTimeSinceStartupElapsed |= PlayTime() - OnGameStartTime >= static_cast<float>(Config().TimeBeforeFirstAd());
  return _isTimeSinceStartupElapsed;
}

bool InterstitialTypeMechanism::IsTimeBetweenTwoAdsElapsed() const {
  // A negative time means that no ad has been seen, so there is no interval to respect yet.
  return LastTimeAdsSeen < 0 || PlayTime() - LastTimeAdsSeen >= static_cast<float>(Config().TimeBetweenAds());
}

// Enough wins or enough losses suffice on their own; the total also needs the rule about lost
// games. With limits of 3 wins, 2 losses and 3 games, 2 wins and 1 loss reach the total. If the
// last game was won, the answer is yes; if it was lost and ads after a loss are restricted, it is
// no, as 1 loss is below 2.
bool InterstitialTypeMechanism::AreGameConditionsRespected() const {
  if (WonGamesCount >= Config().WonGamesCountBetweenAds()) return true;
  if (LostGamesCount >= Config().LostGamesCountBetweenAds()) return true;
  return WonGamesCount + LostGamesCount >= Config().GamesCountBetweenAds() && WinLoseConditionFulfilled();
}

// Only a lost last game can fail this, and only while the setting is on and the losses are below
// their limit.
bool InterstitialTypeMechanism::WinLoseConditionFulfilled() const {
  return _isLastGameWon || !Config().OnlyPrintAfterLoseWhenMaxLoseReached() ||
         LostGamesCount >= Config().LostGamesCountBetweenAds();
}

ValueMap InterstitialTypeMechanism::GetShouldDisplayContext(ValueMap context) const {
  context.Set("time_since_startup", PlayTime() - OnGameStartTime);
  context.Set("time_since_last_ad", PlayTime() - LastTimeAdsSeen);
  context.Set("last_game_won", _isLastGameWon);
  context.Set("lost_count", LostGamesCount);
  context.Set("won_count", WonGamesCount);
  return context;
}

Task<AdResponse> InterstitialTypeMechanism::LoadFromProvider() {
  const AdResponse response = co_await _providerInstance->LoadInterstitial();
  AdsService::TriggerOnInterstitialLoaded(response);
  co_return response;
}

Task<AdResponse> InterstitialTypeMechanism::DisplayAdFromProvider(AdFunnel funnel) {
  AdsService::TriggerOnInterstitialStarted(funnel.location);
  const AdResponse response = co_await _providerInstance->DisplayInterstitial();
  AdsService::TriggerOnInterstitialClosed(funnel.location, response);
  co_return response;
}

}  // namespace Tarnic::Ads
