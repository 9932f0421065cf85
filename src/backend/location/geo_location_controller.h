#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/location/geo_location_data.h"
#include "backend/location/ip_address_service.h"

namespace Tarnic::GeoLocation {

/// The client of the geolocation web service.
class GeoLocationApi final : public Networking::AbstractApiClient {
 public:
  GeoLocationApi();

  /// Nothing after any failure.
  Task<std::optional<GeoLocationData>> GetGeoLocation(std::string ipAddress);
};

/// Holds the location, replaces it only by a better one, and keeps it for the next start.
class GeoLocationController final : public Owner {
 public:
  static constexpr std::string_view GEO_LOCATION_CACHE_KEY = "cached_geo_location_data";

  GeoLocationController(Ref<DataCacheLocalNS::DataCacheLocal> dataCacheLocal,
                        Ref<IpAddress::IpAddressService> ipAddressService)
      : _dataCacheLocal(std::move(dataCacheLocal)), _ipAddressService(std::move(ipAddressService)) {}

  /// Starts a fetch, and waits for it only when no location is stored.
  Task<> Load();
  /// Asks until an answer has a country code, four times at most.
  Task<> Fetch();

  [[nodiscard]] const GeoLocationData& Location() const { return _location; }
  [[nodiscard]] GeoLocationDataSource LocationSource() const { return _locationSource; }

  /// A fetched answer has become the location.
  Signal<> accepted;

 private:
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  Ref<IpAddress::IpAddressService> _ipAddressService;
  GeoLocationApi _geoLocationApi;
  GeoLocationData _location;
  GeoLocationDataSource _locationSource = GeoLocationDataSource::DEFAULT;
};

}  // namespace Tarnic::GeoLocation
