#pragma once

#include "ads/mediation/ad_mechanism.h"

namespace Tarnic::ApplovinMax {

/// The banner, which the SDK keeps filled once it has been created. The SDK does not say when a banner appears, so a
/// display ends when the banner expands or is hidden.
class BannerMechanism final : public AdMechanism {
 public:
  BannerMechanism(std::string adId, Ref<Ads::SdkAdsAnalyticsController> sdkAnalytics, Ads::BannerPosition position)
      : AdMechanism(AD_TYPE::BANNER, std::move(adId), std::move(sdkAnalytics)), _position(position) {}

  [[nodiscard]] bool IsReady() const override { return _isReady; }
  Task<AdResponse> Hide();

 private:
  void LoadAdFromSdk() override;
  void DisplayFromSdk() override;
  void OnDisplayed() override;
  /// A banner that collapses is still showing.
  void OnDismissed(AdResponse& /*response*/) override {}

  Ads::BannerPosition _position;
  bool _isReady = false;
  /// Stands for further calls until the next display.
  std::optional<Task<AdResponse>> _hide;
};

}  // namespace Tarnic::ApplovinMax
