/*
 * Wraps the shared display steps with what a full-screen ad needs: a loading screen before it, and
 * the reset of the pacing and a new load after it. The screen and the reload run in the
 * background, so the caller does not wait for them.
 */
#include "ads/mechanisms/fullscreen_mechanism.h"

#include "ads/mechanisms/banner_type_mechanism.h"
#include "ads/mechanisms/interstitial_type_mechanism.h"
#include "engine/core/waits.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::Ads {

using TasksExtensions::HandleBackgroundException;

Task<AdResponse> FullscreenMechanism::DisplayAd(AdFunnel funnel) {
  HandleBackgroundException(BannerTypeMechanism::TemporaryHideBanner());
  const AdResponse response = co_await AdTypeMechanism::DisplayAd(funnel);
  // Cleared after a refused or failed request as well. The reload, or the check at the start of
  // the next display, sets it again.
  _isAdLoaded = false;
  HandleBackgroundException(BannerTypeMechanism::ReShowBannerIfNeeded());

  // A failed display leaves the counters alone, so the next request need not earn its ad again.
  // Rewarded ads come through here too, and so also delay the next interstitial.
  if (IsSuccess(response.status)) _adsManager->Pacing().ResetConditionalParametersAfterDisplay();
  HandleBackgroundException(ReloadAfterAdClosed());
  co_return response;
}

Task<AD_STATUS> FullscreenMechanism::ReloadAfterAdClosed() {
  co_await RealSeconds(0.1);
  co_return co_await LoadAd();
}

Task<AD_STATUS> FullscreenMechanism::LoadBeforeDisplay(AdFunnel funnel) {
  const Task<bool> creation = ShowLoadingScreen();  // too brief to be seen when the ad is loaded already
  const AD_STATUS status = co_await AdTypeMechanism::LoadBeforeDisplay(funnel);
  HandleBackgroundException(DestroyLoadingScreen(creation));
  co_return status;
}

Task<bool> FullscreenMechanism::ShowLoadingScreen() {
  co_await NextUpdate();
  co_return ObjectCreateLoadingScreen();
}

bool FullscreenMechanism::ObjectCreateLoadingScreen() {
  return _loadingScreenInstance.Show(Config().LoadingScreenTemplate(), "AdLoadingScreen");
}

Task<> FullscreenMechanism::DestroyLoadingScreen(Task<bool> creation) {
  // With an ad ready, the status can come before the update in which the screen is created.
  // Removing it without this wait would come too early and leave the screen up.
  co_await creation;
  co_await NextUpdate();
  ObjectDestroyLoadingScreen();
}

}  // namespace Tarnic::Ads
