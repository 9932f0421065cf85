#pragma once

#include "ads/mechanisms/ad_type_mechanism.h"
#include "ads/screens/shown_screen.h"

namespace Tarnic::Ads {

/// What interstitial and rewarded ads share: a screen while the ad loads, the reset of the pacing after a successful
/// display, and the load of the next ad.
class FullscreenMechanism : public AdTypeMechanism {
 protected:
  FullscreenMechanism(AD_TYPE selfType, const Links& links, const LoadingConfig& loading,
                      Ref<MainThreadExecutor> mainThreadExecutor)
      : AdTypeMechanism(selfType, links, loading), _mainThreadExecutor(std::move(mainThreadExecutor)) {}

  Task<> NextUpdate() const { return _mainThreadExecutor->RunTask(CompletedTask()); }

  Ref<MainThreadExecutor> _mainThreadExecutor;

 private:
  Task<AD_STATUS> LoadBeforeDisplay(AdFunnel funnel) final;
  Task<AdResponse> DisplayAd(AdFunnel funnel) final;
  Task<AD_STATUS> ReloadAfterAdClosed();

  /// Answers whether it created one.
  Task<bool> ShowLoadingScreen();
  bool ObjectCreateLoadingScreen();
  Task<> DestroyLoadingScreen(Task<bool> creation);
  void ObjectDestroyLoadingScreen() { _loadingScreenInstance.Remove(); }

  ShownScreen _loadingScreenInstance;
};

}  // namespace Tarnic::Ads
