/*
 * Builds the player's segment once per run and tells whether the app version differs from the one
 * stored last. A key in the preferences shows whether a segment was built before, while the local
 * store holds the segment to compare with.
 */
#include "backend/remote_settings/segmentation/segment.h"

#include <optional>

#include "backend/location/geo_location_service.h"
#include "engine/io/preferences.h"
#include "identity/application_id_settings.h"

namespace Tarnic::RemoteSettings {
namespace {

struct CurrentSegment {
  std::optional<Segment> segment;
};

Segment BuildSegment(const GeoLocation::GeoLocationService* geoLocation) {
  Segment segment;
  segment.appVersion = AppId::ApplicationIdSettings::Instance()->Version();
  if (geoLocation) segment.countryCode = geoLocation->GetGeoLocationData().CountryCode();

  Preferences& preferences = Preferences::Instance();
  // Has to come before the write below, or no player would ever count as new.
  segment.IsNewUser = !preferences.HasKey(Segment::kCacheKey);
  if (segment.IsNewUser) preferences.SetString(Segment::kCacheKey, ToJsonText(segment));
  return segment;
}

}  // namespace

const Segment& Segment::GetCurrent(const GeoLocation::GeoLocationService* geoLocation) {
  std::optional<Segment>& current = Slot<CurrentSegment>().segment;
  // Later calls ignore geoLocation, so a null one at the first call leaves the country at "WW" for
  // the run.
  if (!current) current = BuildSegment(geoLocation);
  return *current;
}

bool Segment::IsCurrentSegmentNew(DataCacheLocalNS::DataCacheLocal& store,
                                  const GeoLocation::GeoLocationService* geoLocation) {
  const Segment& current = GetCurrent(geoLocation);
  // Read before it is overwritten, since the comparison needs the old version.
  const auto stored = store.GetObject<Segment>(kCacheKey);
  store.SetObject(kCacheKey, current);
  return !stored || !stored->IsSame(current);
}

}  // namespace Tarnic::RemoteSettings
