#pragma once

#include "ads/analytics/ads_analytics_controller.h"
#include "ads/screens/loading_screen_script.h"

namespace Tarnic::Ads {

/// The screen behind a rewarded ad. After a while it offers a button that takes the reward without the provider.
class WaitingForRewardScreenScript final : public LoadingScreenScript {
 public:
  WaitingForRewardScreenScript(Ref<CanvasGroup> fadeGroup, float timeBeforeRealDisplay,
                               Ref<SceneObject> getRewardButton, float timeBeforeGetRewardDisplay)
      : LoadingScreenScript(std::move(fadeGroup), timeBeforeRealDisplay),
        _timeBeforeGetRewardDisplay(timeBeforeGetRewardDisplay),
        _getRewardButton(std::move(getRewardButton)) {}

  /// Once, right after its creation.
  void Init(Ref<AdsAnalyticsController> analytics, AdFunnel funnel);
  void OnGetRewardClick();

  Signal<> OnGetRewardClicked;

 private:
  void OnCreate() override;
  void OnDisable() override { Report(&AdsAnalyticsController::CloseWaitingForRewardPopup); }
  void OfferReward();
  void Report(void (AdsAnalyticsController::*event)(const AdFunnel&)) const;

  float _timeBeforeGetRewardDisplay;
  Ref<SceneObject> _getRewardButton;
  Ref<AdsAnalyticsController> _adsAnalytics;
  AdFunnel _funnel;
};

}  // namespace Tarnic::Ads
