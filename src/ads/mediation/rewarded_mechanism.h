#pragma once

#include "ads/mediation/ad_mechanism.h"

namespace Tarnic::ApplovinMax {

/// Rewarded ads. A network may report the reward before the ad closes, shortly after it, or never.
class RewardedMechanism final : public AdMechanism {
 public:
  RewardedMechanism(std::string adId, Ref<Ads::SdkAdsAnalyticsController> sdkAnalytics, float delayToRewardUser)
      : AdMechanism(AD_TYPE::REWARDED, std::move(adId), std::move(sdkAnalytics)),
        _delayToRewardUser(std::max(delayToRewardUser, 0.0f)) {}

 private:
  void DisplayFromSdk() override;
  void OnRewardedEvent(const Sdk::AdInfo& ad) override;
  void OnDismissed(AdResponse& response) override;
  Task<> EndDisplay(AdResponse response);

  /// In real seconds; -1 between displays.
  double _startedAt = -1;
  float _delayToRewardUser;
  Pending _rewardWait;
};

}  // namespace Tarnic::ApplovinMax
