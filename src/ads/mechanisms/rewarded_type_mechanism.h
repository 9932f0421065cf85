#pragma once

#include <functional>

#include "ads/mechanisms/fullscreen_mechanism.h"

namespace Tarnic::Ads {

/// Shows rewarded ads. Behind each one it puts up a screen from which the player can take the reward, should the
/// provider never answer.
class RewardedTypeMechanism final : public FullscreenMechanism {
 public:
  RewardedTypeMechanism(const Links& links, const LoadingConfig& loading, Ref<MainThreadExecutor> executor)
      : FullscreenMechanism(AD_TYPE::REWARDED, links, loading, std::move(executor)) {}

  /// The callback, if there is one, runs a frame after the reward was earned.
  Task<AdResponse> SafelyDisplayAd(AdRequest request, std::function<void()> rewardedCallBack);

 private:
  [[nodiscard]] bool IsProviderAdLoaded() const override { return _providerInstance->IsRewardedReady(); }
  Task<AdResponse> LoadFromProvider() override;
  Task<AdResponse> DisplayAdFromProvider(AdFunnel funnel) override;

  Task<AdResponse> DisplayUnlessForced(AdFunnel funnel);
  Task<> ShowWaitingScreen(AdFunnel funnel);
  Task<> RemoveWaitingScreen(Task<> creation);
  void OnLoadingScreenGetReward();

  ShownScreen _rewardWaitingScreenInstance;
  /// Shared by the displays in progress, and renewed by the click that completes it.
  TaskCompletionSource<AdResponse> _waitForRewardForceRewardTcs;
  int _displaysInProgress = 0;
};

}  // namespace Tarnic::Ads
