/*
 * Holds a location under the field names of the web service's JSON and judges whether another
 * should replace it. Text starts as "unknown" and numbers as -1, and the comparisons use these
 * marks to tell a missing value from a real one. The same record serves for the reply and for the
 * copy kept in the cache.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::GeoLocation {

// DEFAULT holds until a location is taken from the cache or the web, and only an accepted fetch
// gives SYNCED. Analytics sends these names as text, so renaming one changes what is reported.
enum class GeoLocationDataSource { DEFAULT, CACHE, SYNCED };
ENUM_NAMES(GeoLocationDataSource, DEFAULT, CACHE, SYNCED)

/// Roughly where the player is, as the geolocation web service tells it.
struct GeoLocationData {
  // The vote also takes an empty text for unknown, whereas AreCriticalPropertiesSet tests for this
  // mark alone.
  static constexpr std::string_view UNKNOWN = "unknown";

  /// Which of two values of a property is the better one.
  enum class PROPERTY_STATUS { OLD = -1, SAME = 0, NEW = 1 };

  [[nodiscard]] const std::string& City() const { return geoplugin_city; }
  // Answers geoplugin_region, not the regionName or regionCode kept beside it.
  [[nodiscard]] const std::string& Region() const { return geoplugin_region; }
  [[nodiscard]] const std::string& CountryCode() const { return geoplugin_countryCode; }
  [[nodiscard]] const std::string& CountryName() const { return geoplugin_countryName; }
  [[nodiscard]] const std::string& ContinentName() const { return geoplugin_continentName; }

  /// Whether the country code is known.
  [[nodiscard]] bool AreCriticalPropertiesSet() const;
  // False for no value, true when the newer one has a country code or this one lacks it; otherwise
  // the vote decides.
  [[nodiscard]] bool ShouldChangeFor(const std::optional<GeoLocationData>& newer) const;
  /// A vote of the properties, in which a tie goes to the other.
  [[nodiscard]] bool IsOtherMoreComplete(const GeoLocationData& other) const;
  // The result is added up as a number in the vote, so OLD, SAME and NEW must keep the values -1,
  // 0 and 1.
  [[nodiscard]] static PROPERTY_STATUS PropToKeep(std::string_view oldValue, std::string_view newValue);
  [[nodiscard]] static PROPERTY_STATUS PropToKeep(double oldValue, double newValue);
  [[nodiscard]] std::string ToString() const;

  std::string geoplugin_request{UNKNOWN};
  int geoplugin_status = -1;
  std::string geoplugin_delay{UNKNOWN};
  std::string geoplugin_credit{UNKNOWN};
  std::string geoplugin_city{UNKNOWN};
  std::string geoplugin_region{UNKNOWN};
  std::string geoplugin_regionCode{UNKNOWN};
  std::string geoplugin_regionName{UNKNOWN};
  std::string geoplugin_areaCode{UNKNOWN};
  std::string geoplugin_dmaCode{UNKNOWN};
  std::string geoplugin_countryCode{UNKNOWN};
  std::string geoplugin_countryName{UNKNOWN};
  // An int and not a bool, so that -1 can mean not known.
  int geoplugin_inEU = -1;
  int geoplugin_euVATrate = -1;
  std::string geoplugin_continentCode{UNKNOWN};
  std::string geoplugin_continentName{UNKNOWN};
  std::string geoplugin_latitude{UNKNOWN};
  std::string geoplugin_longitude{UNKNOWN};
  std::string geoplugin_locationAccuracyRadius{UNKNOWN};
  std::string geoplugin_timezone{UNKNOWN};
  std::string geoplugin_currencyCode{UNKNOWN};
  std::string geoplugin_currencySymbol{UNKNOWN};
  std::string geoplugin_currencySymbol_UTF8{UNKNOWN};
  float geoplugin_currencyConverter = -1;
  // ToString walks the fields listed here too, so a field left out would be missing from its text
  // as well as from the JSON.
  JSON_FIELDS(geoplugin_request, geoplugin_status, geoplugin_delay, geoplugin_credit, geoplugin_city, geoplugin_region,
              geoplugin_regionCode, geoplugin_regionName, geoplugin_areaCode, geoplugin_dmaCode, geoplugin_countryCode,
              geoplugin_countryName, geoplugin_inEU, geoplugin_euVATrate, geoplugin_continentCode,
              geoplugin_continentName, geoplugin_latitude, geoplugin_longitude, geoplugin_locationAccuracyRadius,
              geoplugin_timezone, geoplugin_currencyCode, geoplugin_currencySymbol, geoplugin_currencySymbol_UTF8,
              geoplugin_currencyConverter)
};

}  // namespace Tarnic::GeoLocation
