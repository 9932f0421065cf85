/*
 * Passes the load, display and hiding of a banner on to the provider, and announces each answer
 * through AdsService.
 */
#include "ads/mechanisms/banner_type_mechanism.h"

namespace Tarnic::Ads {

Task<AdResponse> BannerTypeMechanism::LoadFromProvider() {
  const AdResponse response = co_await _providerInstance->LoadBanner();
  AdsService::TriggerOnBannerLoaded(response);
  co_return response;
}

Task<AdResponse> BannerTypeMechanism::DisplayAdFromProvider(AdFunnel funnel) {
  const AdResponse response = co_await _providerInstance->DisplayBanner();
  AdsService::TriggerOnBannerStarted(funnel.location);
  co_return response;
}

// Hiding does not go through the display steps of the base class, so it has to turn the provider's
// exceptions into a response itself.
Task<AdResponse> BannerTypeMechanism::CloseAd() {
  try {
    const AdResponse response = co_await _providerInstance->HideBanner();
    AdsService::TriggerOnBannerClosed(response);
    co_return response;
  } catch (...) {
    co_return Failed(std::current_exception());
  }
}

}  // namespace Tarnic::Ads
