#pragma once

#include "ads/mechanisms/fullscreen_mechanism.h"

namespace Tarnic::Ads {

/// Shows interstitials, paced by the time played and by the games won and lost.
class InterstitialTypeMechanism final : public FullscreenMechanism {
 public:
  InterstitialTypeMechanism(const Links& links, const LoadingConfig& loading, Ref<MainThreadExecutor> executor)
      : FullscreenMechanism(AD_TYPE::INTERSTITIAL, links, loading, std::move(executor)) {}

  // A game counts even when its request is refused.
  Task<AdResponse> DisplayAdAfterWonGame(AdRequest request);
  Task<AdResponse> DisplayAdAfterLostGame(AdRequest request);
  Task<AdResponse> DisplayAdWithTimerConditionOnly(AdRequest request);

  [[nodiscard]] bool ShouldDisplay() override;
  /// Starts the time between ads and the game counters afresh.
  void ResetConditionalParametersAfterDisplay();

  /// In seconds of play; below 0 until the first reset.
  float LastTimeAdsSeen = -1;
  float OnGameStartTime = PlayTime();
  int WonGamesCount = 0;
  int LostGamesCount = 0;

 private:
  [[nodiscard]] ValueMap GetShouldDisplayContext(ValueMap context) const override;
  [[nodiscard]] bool IsProviderAdLoaded() const override { return _providerInstance->IsInterstitialReady(); }
  Task<AdResponse> LoadFromProvider() override;
  Task<AdResponse> DisplayAdFromProvider(AdFunnel funnel) override;

  Task<AdResponse> DisplayAdAfterGame(bool isWon, AdRequest request);
  [[nodiscard]] bool AreTimeIntervalsRespected() { return IsTimeSinceStartupElapsed() && IsTimeBetweenTwoAdsElapsed(); }
  /// Once true, it stays true.
  [[nodiscard]] bool IsTimeSinceStartupElapsed();
  [[nodiscard]] bool IsTimeBetweenTwoAdsElapsed() const;
  [[nodiscard]] bool AreGameConditionsRespected() const;
  [[nodiscard]] bool WinLoseConditionFulfilled() const;

  bool _isTimeSinceStartupElapsed = false;
  bool _ignoreGameCondition = false;
  bool _isLastGameWon = false;
};

}  // namespace Tarnic::Ads
