/*
 * Stores the ad events and raises them for the service. Subscribers and the trigger methods reach
 * an event through the same accessor, so a handler added there is on the object that gets raised.
 * Nothing here reads the service's own members or decides when an event is due; that is left to
 * the callers of the triggers.
 */
#include "ads/ads_service.h"

namespace Tarnic::Ads {
namespace {

struct AdsEvents {
  AdsDelegate::OnInterstitialLoaded interstitialLoaded;
  AdsDelegate::OnInterstitialStarted interstitialStarted;
  AdsDelegate::OnInterstitialClosed interstitialClosed;
  AdsDelegate::OnRewardedLoaded rewardedLoaded;
  AdsDelegate::OnRewardedStarted rewardedStarted;
  AdsDelegate::OnRewardedClosed rewardedClosed;
  AdsDelegate::OnBannerLoaded bannerLoaded;
  AdsDelegate::OnBannerStarted bannerStarted;
  AdsDelegate::OnBannerClosed bannerClosed;
  // One event serves all formats, which is why its trigger also passes the ad type.
  AdsDelegate::OnAdTypeDisplayPaid paid;
};

// The one way to the stored events. Keep new accessors going through it, or subscribers and
// triggers would part ways.
AdsEvents& Events() { return Slot<AdsEvents>(); }

}  // namespace

AdsDelegate::OnInterstitialLoaded& AdsService::OnInterstitialLoaded() { return Events().interstitialLoaded; }
AdsDelegate::OnInterstitialStarted& AdsService::OnInterstitialStarted() { return Events().interstitialStarted; }
AdsDelegate::OnInterstitialClosed& AdsService::OnInterstitialClosed() { return Events().interstitialClosed; }
AdsDelegate::OnRewardedLoaded& AdsService::OnRewardedLoaded() { return Events().rewardedLoaded; }
AdsDelegate::OnRewardedStarted& AdsService::OnRewardedStarted() { return Events().rewardedStarted; }
AdsDelegate::OnRewardedClosed& AdsService::OnRewardedClosed() { return Events().rewardedClosed; }
AdsDelegate::OnBannerLoaded& AdsService::OnBannerLoaded() { return Events().bannerLoaded; }
AdsDelegate::OnBannerStarted& AdsService::OnBannerStarted() { return Events().bannerStarted; }
AdsDelegate::OnBannerClosed& AdsService::OnBannerClosed() { return Events().bannerClosed; }
AdsDelegate::OnAdTypeDisplayPaid& AdsService::OnPaidDisplayEvent() { return Events().paid; }

// The event does not say by itself whether the load worked. Handlers read that from the status, as
// `IsSuccess` does: 6 & 1 is 0, a failure, and 1 & 1 is 1, a success.
void AdsService::TriggerOnInterstitialLoaded(const AdResponse& loadingStatus) {
  OnInterstitialLoaded().RaiseGuarded(loadingStatus);
}

void AdsService::TriggerOnInterstitialStarted(const std::string& location) {
  OnInterstitialStarted().RaiseGuarded(location);
}

void AdsService::TriggerOnInterstitialClosed(const std::string& location, const AdResponse& displayStatus) {
  OnInterstitialClosed().RaiseGuarded(location, displayStatus);
}

void AdsService::TriggerOnRewardedLoaded(const AdResponse& loadingStatus) {
  OnRewardedLoaded().RaiseGuarded(loadingStatus);
}

void AdsService::TriggerOnRewardedStarted(const std::string& location) { OnRewardedStarted().RaiseGuarded(location); }

// `SUCCESS` (1) and `SUCCESS_REWARD` (5) both have bit 0 set, so `IsSuccess` cannot tell whether
// the reward was earned. A handler that cares must compare with `SUCCESS_REWARD`.
void AdsService::TriggerOnRewardedClosed(const std::string& location, const AdResponse& displayStatus) {
  OnRewardedClosed().RaiseGuarded(location, displayStatus);
}

void AdsService::TriggerOnBannerLoaded(const AdResponse& loadingStatus) {
  OnBannerLoaded().RaiseGuarded(loadingStatus);
}

void AdsService::TriggerOnBannerStarted(const std::string& location) { OnBannerStarted().RaiseGuarded(location); }

// Carries the result of hiding and no location, unlike the closing events of the other two
// formats.
void AdsService::TriggerOnBannerClosed(const AdResponse& hideStatus) { OnBannerClosed().RaiseGuarded(hideStatus); }

void AdsService::TriggerOnAdPaid(AD_TYPE adType, const AdResponse& response) {
  OnPaidDisplayEvent().RaiseGuarded(adType, response);
}

}  // namespace Tarnic::Ads
