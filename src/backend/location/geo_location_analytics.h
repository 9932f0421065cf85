#pragma once

#include "analytics/analytics_service.h"
#include "backend/location/geo_location_controller.h"

namespace Tarnic::GeoLocation {

/// Tells analytics where the player is, and each time that a fetched location is accepted.
class GeoLocationAnalytics final : public Owner {
 public:
  static constexpr const char* ANALYTICS_EVENT_NAME = "fetched_location_data";
  static constexpr const char* ANALYTICS_ATTRIBUTE_COUNTRY = "country";
  static constexpr const char* ANALYTICS_ATTRIBUTE_COUNTRY_CODE = "country_code";
  static constexpr const char* ANALYTICS_ATTRIBUTE_CONTINENT = "continent";
  static constexpr const char* ANALYTICS_ATTRIBUTE_REGION = "region";
  static constexpr const char* ANALYTICS_ATTRIBUTE_CITY = "city";
  static constexpr const char* ANALYTICS_ATTRIBUTE_COUNTRY_SOURCE = "country_source";

  GeoLocationAnalytics(Ref<Analytics::AnalyticsService> analytics, GeoLocationController& controller);

  /// Once at each start. The user properties stay as they are now; the context of events follows the location.
  void Report();

 private:
  void SendFetchedEvent() { _analytics->SendEvent(ANALYTICS_EVENT_NAME); }

  Ref<Analytics::AnalyticsService> _analytics;
  Ref<GeoLocationController> _geoLocationController;
};

}  // namespace Tarnic::GeoLocation
