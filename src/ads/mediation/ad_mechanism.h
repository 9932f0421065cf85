#pragma once

#include <optional>
#include <string>

#include "ads/abstract_ads_provider.h"
#include "ads/analytics/sdk_ads_analytics_controller.h"
#include "sdk/mediation/mediation_sdk.h"

namespace Tarnic::ApplovinMax {

using Ads::AD_STATUS;
using Ads::AD_TYPE;
using Ads::AdResponse;

using AdStarted = Signal<>;
using AdClicked = Signal<>;

/// One format of the mediation SDK. It turns the SDK's callbacks, which it brings to the main thread, into the results
/// of loads and displays and into "sdk_" events.
class AdMechanism : public Ads::AbstractAdMechanism {
 public:
  [[nodiscard]] bool IsSetup() const { return !_adId.empty(); }
  [[nodiscard]] virtual bool IsReady() const;

  // A call shares the work that is already pending.
  Task<AdResponse> Load();
  Task<AdResponse> Display();

  /// Stops listening to the SDK, and fails whatever is pending.
  void Dispose();

  AdStarted Started;
  AdClicked Clicked;

 protected:
  using Pending = std::optional<TaskCompletionSource<AdResponse>>;

  AdMechanism(AD_TYPE adType, std::string adId, Ref<Ads::SdkAdsAnalyticsController> sdkAnalytics);

  virtual void LoadAdFromSdk();
  virtual void DisplayFromSdk();
  virtual void OnDisplayed() { Started.RaiseGuarded(); }
  virtual void OnClicked() { Clicked.RaiseGuarded(); }
  /// What it adds to the response goes into the "display_success" event.
  virtual void OnDismissed(AdResponse& response) { CompleteAndClear(_pendingDisplay, response); }
  virtual void OnRewardedEvent(const Sdk::AdInfo& /*ad*/) {}

  static void CompleteAndClear(Pending& pending, const AdResponse& response);
  [[nodiscard]] static AdResponse ResponseOf(const Sdk::AdInfo& ad, AD_STATUS status);

  AD_TYPE _adType;
  std::string _adId;
  Ref<Ads::SdkAdsAnalyticsController> _sdkAnalytics;
  Pending _pendingDisplay;

 private:
  /// Makes the SDK call that `pending` waits for, and leaves nothing pending if that throws.
  Task<AdResponse> Begin(Pending& pending, void (AdMechanism::*callSdk)());
  [[nodiscard]] Sdk::AdFormat SdkFormat() const;

  void OnCallback(const Sdk::AdCallback& callback);
  void OnLoadedEvent(const Sdk::AdInfo& ad);
  void OnFailedToLoadEvent(const Sdk::AdErrorInfo& error);
  void OnDisplayedEvent(const Sdk::AdInfo& ad);
  void OnFailedToDisplayEvent(const Sdk::AdErrorInfo& error, const Sdk::AdInfo& ad);
  void OnClickedEvent(const Sdk::AdInfo& ad);
  void OnDismissedEvent(const Sdk::AdInfo& ad);
  void OnPaidEvent(const Sdk::AdInfo& ad);

  Pending _pendingLoad;
};

class InterstitialMechanism final : public AdMechanism {
 public:
  InterstitialMechanism(std::string adId, Ref<Ads::SdkAdsAnalyticsController> sdkAnalytics)
      : AdMechanism(AD_TYPE::INTERSTITIAL, std::move(adId), std::move(sdkAnalytics)) {}
};

}  // namespace Tarnic::ApplovinMax
