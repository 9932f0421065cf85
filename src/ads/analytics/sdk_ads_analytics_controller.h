/*
 * Gives each SDK step a method that passes a fixed step name and the ad's details to SendEvent.
 * LoadTriggeredEvent alone creates a funnel id, and the other steps reuse the one kept for their
 * format, so it has to come first.
 */
#pragma once

#include <map>
#include <string>

#include "ads/ad_types.h"
#include "analytics/analytics_service.h"

namespace Tarnic::Ads {

/// Reports what a provider's SDK does, as "sdk_" events. A load and the display that follows it share a funnel id.
class SdkAdsAnalyticsController final : public Owner {
 public:
  SdkAdsAnalyticsController(Ref<Analytics::AnalyticsService> analytics, std::string providerName)
      : _analytics(std::move(analytics)), _providerName(std::move(providerName)) {}

  void LoadTriggeredEvent(AD_TYPE adType);
  void OnLoadSuccessEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("load_success", adType, ad); }
  void OnLoadFailedEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("load_failed", adType, ad); }
  void DisplayTriggeredEvent(AD_TYPE adType) { SendEvent("display_triggered", adType, {}); }
  void OnDisplayStartedEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("display_started", adType, ad); }
  void OnDisplaySuccessEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("display_success", adType, ad); }
  void OnDisplayFailedEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("display_failed", adType, ad); }
  void OnDisplayRewardedEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("display_rewarded", adType, ad); }
  void OnDisplayClickedEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("display_clicked", adType, ad); }
  void OnDisplayPaidEvent(AD_TYPE adType, const ValueMap& ad) { SendEvent("display_paid", adType, ad); }

 private:
  // Takes the parameters by value because it adds entries of its own, which must not reach the
  // caller's map.
  void SendEvent(const std::string& step, AD_TYPE adType, ValueMap parameters);

  Ref<Analytics::AnalyticsService> _analytics;
  // One id per format, so a new interstitial load leaves the rewarded funnel alone. A format
  // without a load yet reports an empty id.
  std::map<AD_TYPE, std::string> _funnelIdMap;
  std::string _providerName;
};

}  // namespace Tarnic::Ads
