/*
 * Ties the location's controller and its analytics to the life of the service. AsyncInit builds
 * both, waits for the load, reports, and only then listens for the focus. Until the controller
 * exists, the getters answer defaults and a refresh asks nothing.
 */
#include "backend/location/geo_location_service.h"

#include "backend/location/geo_location_analytics.h"
#include "engine/core/runtime.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::GeoLocation {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using IpAddress::IpAddressService;

// The constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only declares.
GeoLocationService::GeoLocationService() = default;
GeoLocationService::~GeoLocationService() = default;

ServiceTypeList GeoLocationService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(IpAddressService)};
}

Task<ServiceInitializationResponse> GeoLocationService::AsyncInit() {
  _geoLocationController =
      std::make_unique<GeoLocationController>(GetService<DataCacheLocal>(), GetService<IpAddressService>());
  // Built before Load, so that its subscription is in place when the fetch that Load starts is
  // accepted.
  _geoLocationAnalytics =
      std::make_unique<GeoLocationAnalytics>(GetService<AnalyticsService>(), *_geoLocationController);

  co_await _geoLocationController->Load();
  _geoLocationAnalytics->Report();
  Runtime::Current().focusChanged.AddUnique(this, &GeoLocationService::OnFocusChanged);
  co_return ServiceInitializationResponse::Success;
}

// The controller stays, so the getters still answer the last location after a reset.
void GeoLocationService::ResetService() {
  CancelTasks();
  Runtime::Current().focusChanged.RemoveAll(this);
}

GeoLocationData GeoLocationService::GetGeoLocationData() const {
  return _geoLocationController ? _geoLocationController->Location() : GeoLocationData();
}

GeoLocationDataSource GeoLocationService::GetGeoLocationDataSource() const {
  return _geoLocationController ? _geoLocationController->LocationSource() : GeoLocationDataSource::DEFAULT;
}

Task<GeoLocationData> GeoLocationService::RefreshGeoLocation() {
  if (_geoLocationController) co_await _geoLocationController->Fetch();
  co_return GetGeoLocationData();
}

void GeoLocationService::OnFocusChanged(bool hasFocus) {
  // A cached location does not count as SYNCED, so each return of the focus asks again until a
  // fetched answer is accepted.
  if (hasFocus && GetGeoLocationDataSource() != GeoLocationDataSource::SYNCED)
    TasksExtensions::HandleBackgroundException(RefreshGeoLocation());
}

}  // namespace Tarnic::GeoLocation
