#pragma once

#include <exception>
#include <optional>
#include <string>

#include "ads/abstract_ads_provider.h"
#include "ads/ads_config.h"
#include "ads/analytics/ads_analytics_controller.h"
#include "clocks/game_timer_service.h"
#include "framework/tasks/exponential_back_off.h"

namespace Tarnic::Ads {

/// What a caller says about the ad that it wants shown.
struct AdRequest {
  std::string funnelId;
  std::string location;
  ValueMap analyticsContext;
};

/// What all formats share: loading with a back-off, the guard against repeated requests, and the steps of a display
/// with their analytics. No failure of the provider leaves it as an exception.
class AdTypeMechanism : public Owner {
 public:
  struct Links {
    Ref<AdsService> adsManager;
    Ref<AdsAnalyticsController> analytics;
    Ref<GameTimer::GameTimerService> gameTimer;
    Ref<AbstractAdsProvider> provider;
  };

  [[nodiscard]] bool IsAdReady() const { return _isAdLoaded; }
  [[nodiscard]] bool IsAdLoaded() const { return _isAdLoaded; }
  [[nodiscard]] virtual bool ShouldDisplay() { return true; }

  /// Keeps trying until an ad is loaded, the attempts run out or a later call takes over.
  Task<AD_STATUS> LoadAd();
  /// A request that closely follows another shares its outcome.
  Task<AdResponse> SafelyDisplayAd(AdRequest request);

 protected:
  AdTypeMechanism(AD_TYPE selfType, const Links& links, const LoadingConfig& loading);

  virtual Task<AD_STATUS> LoadBeforeDisplay(AdFunnel funnel);
  /// Adds what the pacing went by.
  [[nodiscard]] virtual ValueMap GetShouldDisplayContext(ValueMap context) const { return context; }
  virtual Task<AdResponse> DisplayAd(AdFunnel funnel);
  [[nodiscard]] virtual bool IsProviderAdLoaded() const = 0;
  virtual Task<AdResponse> LoadFromProvider() = 0;
  virtual Task<AdResponse> DisplayAdFromProvider(AdFunnel funnel) = 0;

  /// Logs the error, and answers the response that stands for it.
  [[nodiscard]] static AdResponse Failed(const std::exception_ptr& error);
  [[nodiscard]] const AdsConfig& Config() const { return _adsManager->Config(); }
  [[nodiscard]] float PlayTime() const { return _gameTimer->GetPlaytimeSinceStartup(); }

  Ref<AdsService> _adsManager;
  Ref<AdsAnalyticsController> _analytics;
  Ref<AbstractAdsProvider> _providerInstance;
  bool _isAdLoaded = false;

 private:
  Task<ExpBackOff::AsyncResult> AttemptToLoadAd(std::string loopId, int attemptIndex);
  Task<AdResponse> DisplayLoadedAd(AdFunnel funnel);
  void RefreshIsAdLoaded();
  void OnAdPaid(const AdFunnel& funnel, const AdResponse& paid);
  void ReportOutcome(const AdFunnel& funnel, const AdResponse& response);

  Ref<GameTimer::GameTimerService> _gameTimer;
  AD_TYPE _selfType;
  ExpBackOff::ExponentialBackOffAsync _loadingBackOff;
  /// In seconds of play.
  float _startLoadTime = 0;
  /// When the last accepted request came, in real seconds.
  double _startDisplayTime = -1;
  std::optional<Task<AdResponse>> _displayTask;
  int _nbSpams = 0;
};

}  // namespace Tarnic::Ads
