#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_response.h"
#include "framework/tasks/main_thread_executor.h"

namespace Tarnic::GameTimer {
class GameTimerService;
}

namespace Tarnic::Ads {

class AbstractAdsProvider;
class AdsAnalyticsController;
class AdsConfig;
class AdTypeMechanism;
struct AdRequest;
class BannerTypeMechanism;
class InterstitialTypeMechanism;
class RewardedTypeMechanism;

/// The types of the ad events.
namespace AdsDelegate {
using OnInterstitialLoaded = Signal<const AdResponse&>;
using OnInterstitialStarted = Signal<const std::string&>;
using OnInterstitialClosed = Signal<const std::string&, const AdResponse&>;
using OnRewardedLoaded = OnInterstitialLoaded;
using OnRewardedStarted = OnInterstitialStarted;
using OnRewardedClosed = OnInterstitialClosed;
using OnBannerLoaded = OnInterstitialLoaded;
using OnBannerStarted = OnInterstitialStarted;
using OnBannerClosed = Signal<const AdResponse&>;
using OnAdTypeDisplayPaid = Signal<AD_TYPE, const AdResponse&>;
using OnAdDisplayPaid = Signal<const AdResponse&>;
}  // namespace AdsDelegate

/// Tells whether an ad is ready, and shows it. It leaves the time scale and the sound to its caller. Main thread only.
///
///     if (co_await ads->ShowRewarded("X2_MONEY") == AD_STATUS::SUCCESS_REWARD) DoubleTheMoney();
///
/// A show request always answers a status: `FAILURE_DEFINITE` at once while the service is not ready or the format is
/// off, and `FAILURE_RETRYABLE` when a reset cuts it short. An empty funnel id is replaced by a new one.
class AdsService final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  // The texts are the location of the request.
  [[nodiscard]] static AdsDelegate::OnInterstitialLoaded& OnInterstitialLoaded();
  [[nodiscard]] static AdsDelegate::OnInterstitialStarted& OnInterstitialStarted();
  [[nodiscard]] static AdsDelegate::OnInterstitialClosed& OnInterstitialClosed();
  [[nodiscard]] static AdsDelegate::OnRewardedLoaded& OnRewardedLoaded();
  [[nodiscard]] static AdsDelegate::OnRewardedStarted& OnRewardedStarted();
  [[nodiscard]] static AdsDelegate::OnRewardedClosed& OnRewardedClosed();
  [[nodiscard]] static AdsDelegate::OnBannerLoaded& OnBannerLoaded();
  [[nodiscard]] static AdsDelegate::OnBannerStarted& OnBannerStarted();
  [[nodiscard]] static AdsDelegate::OnBannerClosed& OnBannerClosed();
  [[nodiscard]] static AdsDelegate::OnAdTypeDisplayPaid& OnPaidDisplayEvent();

  // A handler that throws is logged, and disturbs neither the others nor the ad.
  static void TriggerOnInterstitialLoaded(const AdResponse& loadingStatus);
  static void TriggerOnInterstitialStarted(const std::string& location);
  static void TriggerOnInterstitialClosed(const std::string& location, const AdResponse& displayStatus);
  static void TriggerOnRewardedLoaded(const AdResponse& loadingStatus);
  static void TriggerOnRewardedStarted(const std::string& location);
  static void TriggerOnRewardedClosed(const std::string& location, const AdResponse& displayStatus);
  static void TriggerOnBannerLoaded(const AdResponse& loadingStatus);
  static void TriggerOnBannerStarted(const std::string& location);
  static void TriggerOnBannerClosed(const AdResponse& hideStatus);
  static void TriggerOnAdPaid(AD_TYPE adType, const AdResponse& response);

  AdsService();
  ~AdsService() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  /// A provider hands itself over once its SDK has started. The task is the wait for the first loads.
  Task<> DefineAdProvider(AbstractAdsProvider& provider);

  [[nodiscard]] bool IsAdServiceReady() const;
  /// Whether an ad of the format is loaded.
  [[nodiscard]] bool IsAdReady(AD_TYPE adType) const;
  /// Whether the pacing allows one now.
  [[nodiscard]] bool CanDisplay(AD_TYPE adType) const;
  // The format is switched on, and the provider has an ad unit for it.
  [[nodiscard]] bool HasBanner() const;
  [[nodiscard]] bool HasInterstitials() const;
  [[nodiscard]] bool HasRewarded() const;

  Task<AD_STATUS> ShowRewarded(std::string location, std::string funnelId = {}, ValueMap analyticsContext = {});
  /// The callback runs a frame after the reward was earned, and only then: capture scene objects by `Ref`.
  Task<AD_STATUS> ShowRewarded(std::string location, std::function<void()> rewardedCallBack, std::string funnelId = {},
                               ValueMap analyticsContext = {});
  Task<AD_STATUS> ShowInterstitialWithTimerConditionOnly(std::string location, std::string funnelId = {},
                                                         ValueMap analyticsContext = {});
  Task<AD_STATUS> ShowInterstitialAfterWonGame(std::string location, std::string funnelId = {},
                                               ValueMap analyticsContext = {});
  Task<AD_STATUS> ShowInterstitialAfterLostGame(std::string location, std::string funnelId = {},
                                                ValueMap analyticsContext = {});
  /// Counts games, or not, as the previous interstitial request did.
  Task<AD_STATUS> ShowInterstitial(std::string location, std::string funnelId = {}, ValueMap analyticsContext = {});
  Task<AD_STATUS> ShowBanner(std::string location, std::string funnelId = {}, ValueMap analyticsContext = {});
  Task<AD_STATUS> HideBanner();

  /// Null until a provider is defined. Throws for a format that has none.
  [[nodiscard]] Ref<AdTypeMechanism> GetMechanism(AD_TYPE adType) const;
  [[nodiscard]] const AdsConfig& Config() const;

  // The interstitials' pacing, in seconds of play and in games. They throw until a provider is defined.
  [[nodiscard]] float LastTimeAdsSeen() const;
  [[nodiscard]] float OnGameStartTime() const;
  [[nodiscard]] int WonGamesCount() const;
  [[nodiscard]] int LostGamesCount() const;

 private:
  friend class FullscreenMechanism;

  [[nodiscard]] bool CheckConfiguration();
  void OnGameStart();
  void DropMechanisms();
  Task<> LoadAdsOnStart();
  /// One of a mechanism's ways to show an ad. It gets the request to keep, as the caller's may be gone by then.
  using Display = std::function<Task<AdResponse>(AdRequest)>;
  using InterstitialDisplay = Task<AdResponse> (InterstitialTypeMechanism::*)(AdRequest);

  /// Hands the request to `display`, unless the service or the format is off.
  Task<AD_STATUS> Request(AD_TYPE adType, AdRequest request, Display display);
  Task<AD_STATUS> RequestInterstitial(InterstitialDisplay display, AdRequest request);
  [[nodiscard]] bool IsSwitchedOn(AD_TYPE adType) const;
  [[nodiscard]] InterstitialTypeMechanism& Pacing() const;

  Ref<AdsConfig> _config;
  Ref<GameTimer::GameTimerService> _gameTimer;
  Ref<MainThreadExecutor> _mainThreadExecutor;
  std::unique_ptr<AdsAnalyticsController> _analyticsController;
  Ref<AbstractAdsProvider> _adsProvider;
  std::unique_ptr<BannerTypeMechanism> _bannerMechanism;
  std::unique_ptr<InterstitialTypeMechanism> _interMechanism;
  std::unique_ptr<RewardedTypeMechanism> _rewardedMechanism;
  bool _areAdsDisabled = false;
};

}  // namespace Tarnic::Ads
