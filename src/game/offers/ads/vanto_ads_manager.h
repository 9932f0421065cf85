#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "framework/components/scene_singleton.h"

namespace Vantoly {

/// The game's way to the ads: shows a rewarded one while the park stands still and silent.
class VantoAdsManager final : public SceneSingleton<VantoAdsManager> {
 public:
  /// Whether the reward is earned; false at once while another ad is pending. It fails when there is no ads service.
  /// However it ends, time and sound are back by then.
  Task<bool> ShowRewarded(std::string location);
  [[nodiscard]] bool IsShowingRewarded() const { return _isShowingRewarded; }
  /// Opens the consent form.
  void ShowGDPR(bool force = false);

  [[nodiscard]] static bool isRewardedReady();
  [[nodiscard]] static bool isInterstitialReady();
  /// Whether the services have finished starting.
  [[nodiscard]] static bool isInitialized();

  /// The physics step follows the scale.
  static void SetTimeScale(float timeScale);
  static void ResetTimeScale() { SetTimeScale(1); }

  /// After every attempt, earned or not.
  Signal<> OnRvClosed;
  /// Authoring switches, which a built game ignores.
  bool canSkipAds = false;
  bool simulateAdsSuccessInEditor = true;

 private:
  class Suspension;

  bool _isShowingRewarded = false;
};

/// `ShowRewarded` for an offer, to which an error is one more way of earning nothing.
Task<bool> WatchRewardedAd(OwnedBy owner, std::string location);

}  // namespace Vantoly
