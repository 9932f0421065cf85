/*
 * Takes the location from the cache or the web service and decides whether an answer replaces the
 * one held. Load uses a stored location at once and leaves the fetch to the background. Fetch
 * stores an accepted answer before it raises accepted, so listeners find the controller and the
 * cache in agreement.
 */
#include "backend/location/geo_location_controller.h"

#include "backend/location/location_settings.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::GeoLocation {
namespace {

constexpr int kMaxTries = 4;

}  // namespace

GeoLocationApi::GeoLocationApi() { Timeout = GeoLocationSettings::Instance()->timeoutSeconds; }

Task<std::optional<GeoLocationData>> GeoLocationApi::GetGeoLocation(std::string ipAddress) {
  const std::string base = Networking::Url::Trim(GeoLocationSettings::Instance()->url);
  if (base.empty()) co_return std::nullopt;

  const std::optional<std::string> reply = co_await DownloadText(base + "/json.gp?ip=" + ipAddress);
  co_return reply ? TryFromJsonText<GeoLocationData>(*reply) : std::nullopt;
}

Task<> GeoLocationController::Load() {
  const auto stored = _dataCacheLocal->GetObject<GeoLocationData>(GEO_LOCATION_CACHE_KEY);
  // On a new controller any stored location passes the second test, since the one held has no
  // country code yet.
  if (!stored || !_location.ShouldChangeFor(*stored)) return Fetch();

  _location = *stored;
  _locationSource = GeoLocationDataSource::CACHE;
  TasksExtensions::HandleBackgroundException(Fetch());
  return CompletedTask();
}

Task<> GeoLocationController::Fetch() {
  std::optional<GeoLocationData> answer;
  // Each try overwrites the answer before it, so after four tries without a country code only the
  // last one is considered.
  for (int tries = 0; tries < kMaxTries && !(answer && answer->AreCriticalPropertiesSet()); ++tries) {
    answer = co_await _geoLocationApi.GetGeoLocation(_ipAddressService->GetIpAddress());
  }
  if (!answer || !_location.ShouldChangeFor(answer)) co_return;

  _location = *answer;
  _locationSource = GeoLocationDataSource::SYNCED;
  _dataCacheLocal->SetObject(GEO_LOCATION_CACHE_KEY, _location);
  accepted.Raise();
}

}  // namespace Tarnic::GeoLocation
