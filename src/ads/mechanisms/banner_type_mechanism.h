#pragma once

#include "ads/mechanisms/ad_type_mechanism.h"

namespace Tarnic::Ads {

/// Shows and hides the banner.
class BannerTypeMechanism final : public AdTypeMechanism {
 public:
  BannerTypeMechanism(const Links& links, const LoadingConfig& loading)
      : AdTypeMechanism(AD_TYPE::BANNER, links, loading) {}

  Task<AdResponse> CloseAd();

  // A full-screen ad covers the banner, which can therefore stay as it is.
  static Task<AD_STATUS> TemporaryHideBanner() { return CompletedTask(AD_STATUS::SUCCESS); }
  static Task<AD_STATUS> ReShowBannerIfNeeded() { return CompletedTask(AD_STATUS::SUCCESS); }

 private:
  [[nodiscard]] bool IsProviderAdLoaded() const override { return _providerInstance->IsBannerReady(); }
  Task<AdResponse> LoadFromProvider() override;
  Task<AdResponse> DisplayAdFromProvider(AdFunnel funnel) override;
};

}  // namespace Tarnic::Ads
