/*
 * Drives the banner through create, show and hide calls that each name it by its ad unit id.
 * `_pendingDisplay` links a display to the `Hide` that may end it.
 */
#include "ads/mediation/banner_mechanism.h"

#include "engine/core/threads.h"

namespace Tarnic::ApplovinMax {

void BannerMechanism::LoadAdFromSdk() {
  using enum Sdk::MediationSdk::BannerPlace;
  Sdk::MediationSdk& sdk = Sdk::GetMediationSdk();
  sdk.CreateBanner(_adId, _position == Ads::BannerPosition::TOP ? TopCenter : BottomCenter);
  sdk.SetBannerBackgroundColor(_adId, {1, 1, 1, 1});
  // Set as soon as the banner is created, without waiting for a load callback.
  _isReady = true;
  _sdkAnalytics->LoadTriggeredEvent(_adType);
}

void BannerMechanism::DisplayFromSdk() {
  // Drops the finished hide, so that the next `Hide` reaches the SDK again instead of returning
  // the old task.
  _hide.reset();
  Sdk::GetMediationSdk().ShowBanner(_adId);
  _sdkAnalytics->DisplayTriggeredEvent(_adType);
}

void BannerMechanism::OnDisplayed() {
  if (_pendingDisplay) _pendingDisplay->SetResult(AdResponse::Success);
  AdMechanism::OnDisplayed();
}

Task<AdResponse> BannerMechanism::Hide() {
  if (_hide) return *_hide;
  if (IsSetup()) Sdk::GetMediationSdk().HideBanner(_adId);
  // Ends a display that is still waiting, since no other callback may come for it.
  CompleteAndClear(_pendingDisplay, AdResponse::Success);

  // Posted, so that the display that has just ended is reported ahead of the hide.
  const TaskCompletionSource<AdResponse> hidden;
  Post([hidden] { hidden.SetResult(AdResponse::Success); });
  return _hide.emplace(hidden.GetTask());
}

}  // namespace Tarnic::ApplovinMax
