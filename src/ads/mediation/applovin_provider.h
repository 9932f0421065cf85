#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/applovin_max_config.h"
#include "ads/mediation/banner_mechanism.h"
#include "ads/mediation/rewarded_mechanism.h"

namespace Tarnic::GDPR::Consent {
class ConsentStorage;
}

namespace Tarnic::ApplovinMax {

/// The ad provider over the mediation SDK. Its start always succeeds: what went wrong is named in the details, and ads
/// stay unavailable until the SDK is up.
class ApplovinProvider final : public Ads::AbstractAdsProvider,
                               public IService,
                               public IServiceWithDependencies,
                               public IServiceTimeoutOverride {
 public:
  using Issues = std::vector<std::string>;

  [[nodiscard]] bool IsReady() const override { return _rewarded && Sdk::GetMediationSdk().IsInitialized(); }
  [[nodiscard]] bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsReady(); }
  [[nodiscard]] bool IsRewardedReady() const override { return _rewarded && _rewarded->IsReady(); }
  [[nodiscard]] bool IsBannerReady() const override { return _banner && _banner->IsReady(); }
  [[nodiscard]] bool IsInterstitialIdSetup() const override { return _interstitial && _interstitial->IsSetup(); }
  [[nodiscard]] bool IsRewardedIdSetup() const override { return _rewarded && _rewarded->IsSetup(); }
  [[nodiscard]] bool IsBannerIdSetup() const override { return _banner && _banner->IsSetup(); }

  Task<AdResponse> LoadInterstitial() override { return GetAdMechanism(AD_TYPE::INTERSTITIAL).Load(); }
  Task<AdResponse> LoadRewarded() override { return GetAdMechanism(AD_TYPE::REWARDED).Load(); }
  Task<AdResponse> LoadBanner() override { return GetAdMechanism(AD_TYPE::BANNER).Load(); }
  Task<AdResponse> DisplayInterstitial() override { return GetAdMechanism(AD_TYPE::INTERSTITIAL).Display(); }
  Task<AdResponse> DisplayRewarded() override { return GetAdMechanism(AD_TYPE::REWARDED).Display(); }
  Task<AdResponse> DisplayBanner() override { return GetAdMechanism(AD_TYPE::BANNER).Display(); }
  Task<AdResponse> HideBanner() override { return Ref<BannerMechanism>(_banner.get())->Hide(); }
  /// Throws for a format that has none, and between a reset and the next start.
  [[nodiscard]] AdMechanism& GetAdMechanism(AD_TYPE adType) override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  /// Gives the SDK "user id|device id|version", when that has changed.
  void SetupUserId(Issues& issues);

 private:
  Task<> InitializeProvider();
  void SetupConfigurations();
  void SetupMechanisms();
  Task<> InitializeSdk();
  void OnInitCallback() const;
  void SetUserConsent();

  Ref<ApplovinMAXConfig> _config;
  Ref<Ads::AdsService> _adsService;
  Ref<GDPR::Consent::ConsentStorage> _consentStorage;
  /// Of the latest start.
  Issues _issues;
  std::optional<std::string> _userIdConcat;
  std::unique_ptr<Ads::SdkAdsAnalyticsController> _sdkAnalytics;
  Ref<SceneObject> _command;
  std::unique_ptr<InterstitialMechanism> _interstitial;
  std::unique_ptr<RewardedMechanism> _rewarded;
  std::unique_ptr<BannerMechanism> _banner;
};

/// Gives the SDK the user id again once that is known.
class ApplovinUserIdLinker final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
};

}  // namespace Tarnic::ApplovinMax
