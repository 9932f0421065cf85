#pragma once

#include <memory>

#include "backend/location/geo_location_data.h"
#include "framework/services/service.h"

namespace Tarnic::GeoLocation {

class GeoLocationAnalytics;
class GeoLocationController;

/// Knows roughly where the player is, from their public IP address, and tells analytics. It always succeeds; every text
/// is "unknown" while nothing is known.
class GeoLocationService final : public Service, public IServiceWithDependencies {
 public:
  GeoLocationService();
  ~GeoLocationService() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  [[nodiscard]] GeoLocationData GetGeoLocationData() const;
  [[nodiscard]] GeoLocationDataSource GetGeoLocationDataSource() const;
  /// Asks again, up to four times, and answers the location that holds afterwards.
  Task<GeoLocationData> RefreshGeoLocation();

 private:
  void OnFocusChanged(bool hasFocus);

  std::unique_ptr<GeoLocationController> _geoLocationController;
  std::unique_ptr<GeoLocationAnalytics> _geoLocationAnalytics;
};

}  // namespace Tarnic::GeoLocation
