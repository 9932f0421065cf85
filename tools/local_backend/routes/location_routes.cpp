#include "local_backend/routes/routes.h"

// "location.json" is {"ip": text, "place": the geolocation reply}. Edit it to play from somewhere else.

namespace LocalBackend {
namespace {

/// The address is from a range that is set aside for examples.
constexpr std::string_view kFirstLocation = R"({
  "ip": "203.0.113.7",
  "place": {
    "geoplugin_status": 200,
    "geoplugin_city": "Lyon",
    "geoplugin_region": "Auvergne-Rhone-Alpes",
    "geoplugin_countryCode": "FR",
    "geoplugin_countryName": "France",
    "geoplugin_inEU": 1,
    "geoplugin_continentCode": "EU",
    "geoplugin_continentName": "Europe",
    "geoplugin_timezone": "Europe/Paris",
    "geoplugin_currencyCode": "EUR"
  }
})";

Reply TellAddress(Site& site, const Request& /*request*/) {
  return Reply::OfText(site.State("location")["ip"].AsString() + "\n");
}

Reply Locate(Site& site, const Request& request) {
  Json place = site.State("location")["place"];
  return Reply::OfJson(place.Set("geoplugin_request", request.Field("ip")));
}

}  // namespace

void AddLocationRoutes(Site& site) {
  if (Json& location = site.State("location"); location.IsNull()) location = Json::Parse(kFirstLocation);

  site.Get("/ip", TellAddress);
  site.Get("/geolocation/json.gp", Locate);
  site.OverlaySettings("TarnicServices/Core/IpAddress", Json::Object{{"url", site.Url("/ip")}});
  site.OverlaySettings("TarnicServices/Core/GeoLocation", Json::Object{{"url", site.Url("/geolocation")}});
}

}  // namespace LocalBackend
