#pragma once

#include <optional>

#include "ads/abstract_ads_provider.h"
#include "ads/fake/fake_ads_provider_config.h"
#include "ads/screens/shown_screen.h"

namespace Tarnic::Ads {

/// The fake provider's mechanism for every format. It never earns anything.
class EditorAdMechanism final : public AbstractAdMechanism {};

/// A provider without an ad network. Its ads are views of our own, whose close button and switch decide the outcome.
class FakeAdsProvider final : public AbstractAdsProvider, public IService, public IServiceWithDependencies {
 public:
  [[nodiscard]] bool IsReady() const override { return true; }
  [[nodiscard]] bool IsInterstitialReady() const override { return _config->InterstitialAvailable(); }
  [[nodiscard]] bool IsRewardedReady() const override { return _config->RewardedAvailable(); }
  [[nodiscard]] bool IsBannerReady() const override { return _config->BannerAvailable(); }
  [[nodiscard]] bool IsInterstitialIdSetup() const override { return IsInterstitialReady(); }
  [[nodiscard]] bool IsRewardedIdSetup() const override { return IsRewardedReady(); }
  [[nodiscard]] bool IsBannerIdSetup() const override { return IsBannerReady(); }

  Task<AdResponse> LoadInterstitial() override { return Load(IsInterstitialReady()); }
  Task<AdResponse> LoadRewarded() override { return Load(IsRewardedReady()); }
  Task<AdResponse> LoadBanner() override { return Load(IsBannerReady()); }
  Task<AdResponse> DisplayInterstitial() override { return DisplayFullScreen(AD_TYPE::INTERSTITIAL); }
  Task<AdResponse> DisplayRewarded() override { return DisplayFullScreen(AD_TYPE::REWARDED); }
  Task<AdResponse> DisplayBanner() override;
  Task<AdResponse> HideBanner() override;
  [[nodiscard]] AbstractAdMechanism& GetAdMechanism(AD_TYPE /*adType*/) override { return _editorAdMechanism; }

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override { return {typeid(AdsService)}; }

  /// Ends the full-screen display, if there is one.
  void CloseFakeAd(bool succeed, bool reward);
  [[nodiscard]] float DurationBeforeDisplayingAdCloseButton() const { return _config->DisplayTime(); }

 private:
  Task<AdResponse> Load(bool isAvailable);
  /// A second request shares the display in progress.
  Task<AdResponse> DisplayFullScreen(AD_TYPE adType);

  std::optional<TaskCompletionSource<AdResponse>> _fullScreenTcs;
  ShownScreen _fullScreenView;
  ShownScreen _bannerObjectRef;
  Ref<FakeAdsProviderConfig> _config;
  EditorAdMechanism _editorAdMechanism;
};

}  // namespace Tarnic::Ads
