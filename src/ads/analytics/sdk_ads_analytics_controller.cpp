/*
 * Stamps each SDK event with its format, its provider and the funnel id of the format's latest
 * load.
 */
#include "ads/analytics/sdk_ads_analytics_controller.h"

#include "engine/data/guid.h"

namespace Tarnic::Ads {

void SdkAdsAnalyticsController::LoadTriggeredEvent(AD_TYPE adType) {
  // Replaces the format's previous id, so the steps that follow belong to this load.
  _funnelIdMap[adType] = Guid::New().ToDigits();
  SendEvent("load_triggered", adType, {});
}

void SdkAdsAnalyticsController::SendEvent(const std::string& step, AD_TYPE adType, ValueMap parameters) {
  parameters.Set("ad_type", adType);  // upper case here, and lower case in the funnel events
  parameters.Set("funnel_id", _funnelIdMap[adType]);
  parameters.Set("provider_name", _providerName);
  _analytics->SendEvent("sdk_" + step, Analytics::DEFAULT_VALUE, parameters);
}

}  // namespace Tarnic::Ads
