/*
 * Copies the controller's location into analytics, as user properties and as context on events.
 * The constructor subscribes to accepted, so a fetch that is accepted before Report already sends
 * the event. Report then sends it once more, whether or not a fetch has succeeded.
 */
#include "backend/location/geo_location_analytics.h"

namespace Tarnic::GeoLocation {

GeoLocationAnalytics::GeoLocationAnalytics(Ref<Analytics::AnalyticsService> analytics,
                                           GeoLocationController& controller)
    : _analytics(std::move(analytics)), _geoLocationController(controller) {
  controller.accepted.Add(this, &GeoLocationAnalytics::SendFetchedEvent);
}

// Needs a loaded controller: before that, the user properties would all be sent as "unknown".
void GeoLocationAnalytics::Report() {
  const GeoLocationData& location = _geoLocationController->Location();
  _analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_COUNTRY, location.CountryName());
  _analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_COUNTRY_CODE, location.CountryCode());
  _analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_CONTINENT, location.ContinentName());
  _analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_REGION, location.Region());
  _analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_CITY, location.City());

  // The lambda reads the controller at each call instead of copying the location here.
  _analytics->AddEventContextSetter("GeoLocationService", this, [this](Analytics::AnalyticsObject& item) {
    item.SetParameter(ANALYTICS_ATTRIBUTE_COUNTRY_CODE, _geoLocationController->Location().CountryCode());
    item.SetParameter(ANALYTICS_ATTRIBUTE_COUNTRY_SOURCE, EnumName(_geoLocationController->LocationSource()));
  });
  SendFetchedEvent();
}

}  // namespace Tarnic::GeoLocation
