#pragma once

#include <string>
#include <string_view>

#include "storage/data_cache_local.h"

namespace Tarnic::GeoLocation {
class GeoLocationService;
}

namespace Tarnic::RemoteSettings {

namespace Environments {
inline constexpr std::string_view kProd = "prod", kDev = "dev", kTest = "test";
inline constexpr std::string_view kProdLabel = "Prod", kDevLabel = "Dev", kTestLabel = "Test";
}  // namespace Environments

namespace Platforms {
inline constexpr std::string_view kIos = "ios", kAndroid = "android";
inline constexpr std::string_view kIosLabel = "iOS", kAndroidLabel = "Android";
}  // namespace Platforms

/// What is known of the player when a configuration is picked.
struct Segment {
  static constexpr std::string_view kCacheKey = "RemoteSettingsSegment";

  std::string environment{Environments::kProd};
  std::string platform{Platforms::kAndroid};
  std::string appVersion;
  std::string countryCode = "WW";
  /// No earlier run on this device has built a segment.
  bool IsNewUser = false;

  /// Built at the first call and then kept for the run. `geoLocation` may be null.
  [[nodiscard]] static const Segment& GetCurrent(const GeoLocation::GeoLocationService* geoLocation);
  /// Stores the current segment, and answers whether the one stored before was missing or of another version.
  static bool IsCurrentSegmentNew(DataCacheLocalNS::DataCacheLocal& store,
                                  const GeoLocation::GeoLocationService* geoLocation);

  [[nodiscard]] bool IsSame(const Segment& other) const { return appVersion == other.appVersion; }

  JSON_FIELDS(environment, platform, appVersion, countryCode)
};

}  // namespace Tarnic::RemoteSettings
