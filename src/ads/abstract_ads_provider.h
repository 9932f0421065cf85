#pragma once

#include "ads/ads_service.h"

namespace Tarnic::Ads {

/// A provider's object for one format, which reports the revenue of its ads.
class AbstractAdMechanism : public Owner {
 public:
  void TriggerOnAdPaid(const AdResponse& response) const { OnAdPaid.RaiseGuarded(response); }

  AdsDelegate::OnAdDisplayPaid OnAdPaid;

 protected:
  AbstractAdMechanism() = default;
};

/// Loads, shows and hides ads for the ads service. A provider is a service that depends on that one, and hands itself
/// to `DefineAdProvider` once its SDK has started.
class AbstractAdsProvider : public Owner {
 public:
  /// Whether its SDK has started.
  [[nodiscard]] virtual bool IsReady() const = 0;

  // An ad of the format is loaded.
  [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
  [[nodiscard]] virtual bool IsRewardedReady() const = 0;
  [[nodiscard]] virtual bool IsBannerReady() const = 0;

  // The format has an ad unit.
  [[nodiscard]] virtual bool IsInterstitialIdSetup() const = 0;
  [[nodiscard]] virtual bool IsRewardedIdSetup() const = 0;
  [[nodiscard]] virtual bool IsBannerIdSetup() const = 0;

  // A load is judged by the format's readiness shortly after it ends; its response only feeds analytics and events.
  virtual Task<AdResponse> LoadInterstitial() = 0;
  virtual Task<AdResponse> LoadRewarded() = 0;
  virtual Task<AdResponse> LoadBanner() = 0;

  // A full-screen display ends when the ad has been closed or has failed to show.
  virtual Task<AdResponse> DisplayInterstitial() = 0;
  /// Its result is ignored once the player has forced the reward.
  virtual Task<AdResponse> DisplayRewarded() = 0;
  virtual Task<AdResponse> DisplayBanner() = 0;
  virtual Task<AdResponse> HideBanner() = 0;

  [[nodiscard]] virtual AbstractAdMechanism& GetAdMechanism(AD_TYPE adType) = 0;
};

}  // namespace Tarnic::Ads
