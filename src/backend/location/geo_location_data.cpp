/*
 * Decides which of two locations to keep. ShouldChangeFor settles the clear cases by the country
 * code alone and leaves the rest to IsOtherMoreComplete, which adds up PropToKeep's -1, 0 or 1
 * over ten properties.
 */
#include "backend/location/geo_location_data.h"

#include <cmath>

namespace Tarnic::GeoLocation {

bool GeoLocationData::AreCriticalPropertiesSet() const { return geoplugin_countryCode != UNKNOWN; }

bool GeoLocationData::ShouldChangeFor(const std::optional<GeoLocationData>& newer) const {
  if (!newer) return false;
  // The vote is reached only when the location held has a country code and the newer one has none.
  return newer->AreCriticalPropertiesSet() || !AreCriticalPropertiesSet() || IsOtherMoreComplete(*newer);
}

bool GeoLocationData::IsOtherMoreComplete(const GeoLocationData& other) const {
  using Data = GeoLocationData;
  const auto vote = [&](auto... properties) {
    return (static_cast<int>(PropToKeep(this->*properties, other.*properties)) + ...);
  };
  const int codes = vote(&Data::geoplugin_continentCode, &Data::geoplugin_countryCode, &Data::geoplugin_regionCode,
                         &Data::geoplugin_areaCode);
  const int rest = vote(&Data::geoplugin_inEU, &Data::geoplugin_continentName, &Data::geoplugin_countryName,
                        &Data::geoplugin_regionName, &Data::geoplugin_region, &Data::geoplugin_city);
  // Codes count double: one code lost (-1) and two names gained (+2) make 2 * -1 + 2 = 0, which
  // still favours the other.
  return (2 * codes) + rest >= 0;
}

GeoLocationData::PROPERTY_STATUS GeoLocationData::PropToKeep(std::string_view oldValue, std::string_view newValue) {
  const auto isKnown = [](std::string_view value) { return !value.empty() && value != UNKNOWN; };
  if (oldValue == newValue) return PROPERTY_STATUS::SAME;
  // The old value wins only when it is known and the new one is not; two known values that differ
  // favour the new one.
  return isKnown(oldValue) && !isKnown(newValue) ? PROPERTY_STATUS::OLD : PROPERTY_STATUS::NEW;
}

GeoLocationData::PROPERTY_STATUS GeoLocationData::PropToKeep(double oldValue, double newValue) {
  constexpr double kTolerance = 0.001;
  if (std::abs(oldValue - newValue) < kTolerance) return PROPERTY_STATUS::SAME;
  // A negative number means not known: from 1 to -1 the old value stays, from -1 to 0 the new one
  // wins.
  return newValue < 0 ? PROPERTY_STATUS::OLD : PROPERTY_STATUS::NEW;
}

std::string GeoLocationData::ToString() const {
  const Json fields = ToJson(*this);
  std::string text = "GeoLocationdata =";
  for (const auto& [name, value] : fields.Members()) text += "\n" + name + ": " + value.AsString();
  return text;
}

}  // namespace Tarnic::GeoLocation
