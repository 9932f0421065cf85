/*
 * Reads the ads settings, takes a provider and gives each supported format a mechanism that loads
 * and shows its ads. `AsyncInit` must run before `DefineAdProvider`, which builds the mechanisms
 * from the settings, timer and executor stored there. The show and hide calls all end in
 * `Request`, which refuses or runs the display and returns only its status. The provider and the
 * mechanisms are set and cleared together, so a test for readiness also guards against a null
 * mechanism.
 */
#include "ads/ads_service.h"

#include <stdexcept>

#include "ads/device_tier.h"
#include "ads/mechanisms/banner_type_mechanism.h"
#include "ads/mechanisms/interstitial_type_mechanism.h"
#include "ads/mechanisms/rewarded_type_mechanism.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "engine/core/task_combinators.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager_events.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Ads {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using GameTimer::GameTimerService;
using RemoteSettings::RemoteSettingsService;
using enum AD_TYPE;

AdsService::AdsService() = default;

AdsService::~AdsService() { DropMechanisms(); }

// `AsyncInit` fetches these five with `GetService`, so a service newly used there belongs in this
// list too.
ServiceTypeList AdsService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(GameTimerService), typeid(MainThreadExecutor),
          typeid(RemoteSettingsService)};
}

Task<ServiceInitializationResponse> AdsService::AsyncInit() {
  const Ref<AnalyticsService> analytics = GetService<AnalyticsService>();
  _gameTimer = GetService<GameTimerService>();
  _mainThreadExecutor = GetService<MainThreadExecutor>();
  if (!CheckConfiguration()) co_return {ServiceStatus::FAILURE, "AdsService is not correctly configured"};
  // Must come before the low tier decision below, since the remote rules may change
  // `DisableAdsForLowTierDevices`.
  _config->InitializeFromRemoteSettings(*GetService<RemoteSettingsService>());

  const bool isLowTier = CheckIfAdsShouldBeDisabled(GetPlatform().Device());
  // Reported for every device that gets this far, whether or not its ads are then disabled.
  analytics->SetUserProperty("is_low_tier_device", isLowTier);
  _areAdsDisabled = isLowTier && _config->DisableAdsForLowTierDevices();
  // Leaving before the subscription keeps `OnGameStart` from logging an error about ads that are
  // off on purpose.
  if (_areAdsDisabled) co_return {ServiceStatus::SUCCESS, "Disabled on this low tier device"};

  ServicesManagerEvents::OnServicesInitialized().Add(this, &AdsService::OnGameStart);
  _analyticsController = std::make_unique<AdsAnalyticsController>(analytics, GetService<DataCacheLocal>());
  co_return ServiceInitializationResponse::Success;
}

void AdsService::ResetService() {
  ServicesManagerEvents::OnServicesInitialized().RemoveAll(this);
  // Cleared before the mechanisms end, so `IsAdServiceReady` is already false while their tasks
  // are being stopped.
  _adsProvider = nullptr;
  DropMechanisms();
}

bool AdsService::CheckConfiguration() {
  // Uses the unchecked asset because the templates are tested here, with an error of this
  // service's own.
  _config = AdsConfig::Unchecked();
  if (!_config) return false;
  if (_config->LoadingScreenTemplate() && _config->RewardWaitingScreenTemplate()) return true;

  // Names one screen only: when both are missing, it is the loading screen.
  const std::string screen = _config->LoadingScreenTemplate() ? "REWARD WAITING SCREEN" : "LOADING SCREEN";
  TarnLog::Error("ADS CONFIG : NO TEMPLATE FOUND FOR THE " + screen);
  return false;
}

void AdsService::OnGameStart() {
  // Restarts the interstitial pacing once the services are up. The ready test comes first because
  // `Pacing` needs a mechanism.
  if (IsAdServiceReady()) return Pacing().ResetConditionalParametersAfterDisplay();
  TarnLog::Error(kLogId,
                 "Services finished initializing but AdsService is not ready yet. It's likely that your ad provider "
                 "failed initializing.");
}

Task<> AdsService::DefineAdProvider(AbstractAdsProvider& provider) {
  // A second provider replaces the first, so the old load loops and displays must end before new
  // ones are built.
  DropMechanisms();
  _adsProvider = provider;

  const AdTypeMechanism::Links links{*this, _analyticsController.get(), _gameTimer, _adsProvider};
  _bannerMechanism = std::make_unique<BannerTypeMechanism>(links, _config->BannerLoadConfig());
  _interMechanism =
      std::make_unique<InterstitialTypeMechanism>(links, _config->InterstitialLoadConfig(), _mainThreadExecutor);
  _rewardedMechanism =
      std::make_unique<RewardedTypeMechanism>(links, _config->RewardedLoadConfig(), _mainThreadExecutor);
  // On a disabled device the mechanisms exist, but nothing is loaded and the returned task is
  // already complete.
  return _areAdsDisabled ? CompletedTask() : LoadAdsOnStart();
}

/// Ends their load loops and their displays, and takes their screens down.
void AdsService::DropMechanisms() {
  // All three lifetimes end before any mechanism is destroyed. The null test covers a call before
  // a provider was defined, as the destructor may make.
  for (const AD_TYPE adType : {REWARDED, INTERSTITIAL, BANNER}) {
    if (const auto mechanism = GetMechanism(adType)) mechanism->EndLifetime();
  }
  _rewardedMechanism.reset();
  _interMechanism.reset();
  _bannerMechanism.reset();
}

Task<> AdsService::LoadAdsOnStart() {
  std::vector<AnyTask> loads;
  // A format without an ad unit is skipped here, whatever its switch in the settings says.
  if (_adsProvider->IsInterstitialIdSetup()) loads.push_back(_interMechanism->LoadAd());
  if (_adsProvider->IsRewardedIdSetup()) loads.push_back(_rewardedMechanism->LoadAd());
  if (_adsProvider->IsBannerIdSetup()) loads.push_back(_bannerMechanism->LoadAd());

  const float timeout = _config->SplashScreenAdsLoadingTimeout();
  // Waits for all the loads or for the timeout, whichever comes first: 2.5 gives at most 2500 ms.
  // With the default of 0 the start-up does not wait for them at all.
  if (!loads.empty() && timeout > 0) co_await WhenAny(WhenAll(loads), Delay(WholeMilliseconds(timeout)));
}

bool AdsService::IsAdServiceReady() const { return !_areAdsDisabled && _adsProvider && _adsProvider->IsReady(); }

// The service is tested first because the mechanism is null without a provider. Once it is ready,
// `CROSS_PROMOTION` makes `GetMechanism` throw.
bool AdsService::IsAdReady(AD_TYPE adType) const { return IsAdServiceReady() && GetMechanism(adType)->IsAdReady(); }

bool AdsService::CanDisplay(AD_TYPE adType) const {
  return IsAdServiceReady() && GetMechanism(adType)->ShouldDisplay();
}

// `IsSwitchedOn` has to come first, as it also makes sure that there is a provider to ask. The
// same order holds for the two methods below.
bool AdsService::HasBanner() const { return IsSwitchedOn(BANNER) && _adsProvider->IsBannerIdSetup(); }

bool AdsService::HasInterstitials() const {
  return IsSwitchedOn(INTERSTITIAL) && _adsProvider->IsInterstitialIdSetup();
}

bool AdsService::HasRewarded() const { return IsSwitchedOn(REWARDED) && _adsProvider->IsRewardedIdSetup(); }

bool AdsService::IsSwitchedOn(AD_TYPE adType) const {
  if (_areAdsDisabled || !_adsProvider) return false;
  if (adType == BANNER) return _config->HasBanner();
  return adType == INTERSTITIAL ? _config->HasInterstitials() : _config->HasRewarded();
}

Task<AD_STATUS> AdsService::ShowRewarded(std::string location, std::string funnelId, ValueMap analyticsContext) {
  // The empty function selects the other overload and stands for no callback.
  return ShowRewarded(std::move(location), std::function<void()>(), std::move(funnelId), std::move(analyticsContext));
}

Task<AD_STATUS> AdsService::ShowRewarded(std::string location, std::function<void()> rewardedCallBack,
                                         std::string funnelId, ValueMap analyticsContext) {
  // The request takes the funnel before the location, the reverse of the parameters. Both are
  // strings, so the compiler would not notice a swap.
  return Request(REWARDED, {std::move(funnelId), std::move(location), std::move(analyticsContext)},
                 [this, rewardedCallBack = std::move(rewardedCallBack)](AdRequest request) {
                   return _rewardedMechanism->SafelyDisplayAd(std::move(request), rewardedCallBack);
                 });
}

Task<AD_STATUS> AdsService::ShowInterstitialWithTimerConditionOnly(std::string location, std::string funnelId,
                                                                   ValueMap analyticsContext) {
  // The four interstitial calls differ only in the member function passed on, which holds the
  // conditions for that kind of display.
  return RequestInterstitial(&InterstitialTypeMechanism::DisplayAdWithTimerConditionOnly,
                             {std::move(funnelId), std::move(location), std::move(analyticsContext)});
}

Task<AD_STATUS> AdsService::ShowInterstitialAfterWonGame(std::string location, std::string funnelId,
                                                         ValueMap analyticsContext) {
  return RequestInterstitial(&InterstitialTypeMechanism::DisplayAdAfterWonGame,
                             {std::move(funnelId), std::move(location), std::move(analyticsContext)});
}

Task<AD_STATUS> AdsService::ShowInterstitialAfterLostGame(std::string location, std::string funnelId,
                                                          ValueMap analyticsContext) {
  return RequestInterstitial(&InterstitialTypeMechanism::DisplayAdAfterLostGame,
                             {std::move(funnelId), std::move(location), std::move(analyticsContext)});
}

Task<AD_STATUS> AdsService::ShowInterstitial(std::string location, std::string funnelId, ValueMap analyticsContext) {
  return RequestInterstitial(&InterstitialTypeMechanism::SafelyDisplayAd,
                             {std::move(funnelId), std::move(location), std::move(analyticsContext)});
}

Task<AD_STATUS> AdsService::ShowBanner(std::string location, std::string funnelId, ValueMap analyticsContext) {
  return Request(BANNER, {std::move(funnelId), std::move(location), std::move(analyticsContext)},
                 [this](AdRequest request) { return _bannerMechanism->SafelyDisplayAd(std::move(request)); });
}

Task<AD_STATUS> AdsService::HideBanner() {
  // Goes through the same checks as showing, so with banners switched off it returns
  // `FAILURE_DEFINITE` without reaching `CloseAd`. The empty request is ignored.
  return Request(BANNER, {}, [this](const AdRequest&) { return _bannerMechanism->CloseAd(); });
}

Task<AD_STATUS> AdsService::RequestInterstitial(InterstitialDisplay display, AdRequest request) {
  return Request(INTERSTITIAL, std::move(request),
                 [this, display](AdRequest held) { return (*_interMechanism.*display)(std::move(held)); });
}

// The request and the display are taken by value so that they live in the coroutine for as long as
// it waits; the callers' temporaries are gone by then.
Task<AD_STATUS> AdsService::Request(AD_TYPE adType, AdRequest request, Display display) {
  if (!IsAdServiceReady() || !IsSwitchedOn(adType)) co_return AD_STATUS::FAILURE_DEFINITE;
  try {
    // `display` is called only after the checks above, which is what lets the lambdas use their
    // mechanism without a null test.
    const AdResponse response = co_await _mainThreadExecutor->RunTask(display(std::move(request)));
    co_return response.status;
  } catch (const TaskCancelled&) {
    co_return AD_STATUS::FAILURE_RETRYABLE;  // after a reset, the caller still has a game to unfreeze
  }
}

// The result is null until a provider is defined and again after a reset.
Ref<AdTypeMechanism> AdsService::GetMechanism(AD_TYPE adType) const {
  switch (adType) {
    case REWARDED: return _rewardedMechanism.get();
    case INTERSTITIAL: return _interMechanism.get();
    case BANNER: return _bannerMechanism.get();
    case CROSS_PROMOTION: throw std::logic_error("Cross promotion not supported yet");
  }
  // Reached only by a number cast to `AD_TYPE` that matches none of its four values.
  throw std::out_of_range("adType");
}

// Needs the settings that `CheckConfiguration` stores during `AsyncInit`.
const AdsConfig& AdsService::Config() const { return *_config; }

// The interstitial mechanism keeps the times and game counts that the getters below read, so these
// start afresh with each new provider.
InterstitialTypeMechanism& AdsService::Pacing() const { return *Ref<InterstitialTypeMechanism>(_interMechanism.get()); }

float AdsService::LastTimeAdsSeen() const { return Pacing().LastTimeAdsSeen; }
float AdsService::OnGameStartTime() const { return Pacing().OnGameStartTime; }
int AdsService::WonGamesCount() const { return Pacing().WonGamesCount; }
int AdsService::LostGamesCount() const { return Pacing().LostGamesCount; }

}  // namespace Tarnic::Ads
