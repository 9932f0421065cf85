#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/analytics_service.h"
#include "backend/location/geo_location_service.h"
#include "backend/player_data/data_cache.h"
#include "backend/remote_settings/cached_remote_file.h"
#include "backend/remote_settings/picked_config.h"
#include "backend/remote_settings/segmentation/segmentation_file.h"
#include "clocks/dates/online_date_service.h"

namespace Tarnic::RemoteSettings {

/// Picks the player's settings document, gets it and keeps it, for one start of the service.
class RemoteSettingsController final : public Owner {
 public:
  static constexpr std::string_view kSegmentationFileCacheKey = "RemoteSettingsSegmentationFile";

  struct Services {
    Ref<Analytics::AnalyticsService> analytics;
    Ref<DataCacheLocalNS::DataCacheLocal> dataCacheLocal;
    Ref<DataCacheNS::DataCache> dataCache;
    Ref<GeoLocation::GeoLocationService> geoLocation;
    Ref<DateUtilities::OnlineDateService> onlineDate;
  };

  explicit RemoteSettingsController(Services services) : _services(std::move(services)) {}

  // These only store the choice; the next refresh follows it.
  static constexpr auto& ForceBaseline = ForcedPick::ForceBaseline;
  static constexpr auto& ForceAbGroup = ForcedPick::ForceAbGroup;
  static constexpr auto& ClearForced = ForcedPick::Clear;

  /// Refreshes, falls back on the shipped document and reports. It fails only when that leaves no document at all.
  Task<ServiceInitializationResponse> Init();
  /// Faults when a filter of the segmentation file holds a version that cannot be read.
  Task<> GetRemoteOrCachedData();

  [[nodiscard]] const std::string& RemoteSettingsData() const { return _remoteSettingsData; }
  [[nodiscard]] REMOTE_FILE_SOURCE Source() const { return _source; }
  [[nodiscard]] const std::shared_ptr<const SegmentationFile>& Segmentation() const { return _segmentationFile; }
  [[nodiscard]] const Issues& InitIssues() const { return _issues; }

 private:
  /// False, with an issue, when there is no file to pick from.
  Task<bool> RefreshSegmentationFile();
  Task<CachedRemoteFileGetter::Result> GetFile(std::string url, std::string_view cacheKey, std::string fileId);
  [[nodiscard]] std::optional<PickedConfig> PickAbTestConfig(const Segment& segment);
  [[nodiscard]] std::optional<PickedConfig> PickBaselineConfig(const Segment& segment);
  void FallbackOnSettingsAssetData();

  void ReportInit(double durationSeconds) const;
  [[nodiscard]] ServiceInitializationResponse InitResponse() const;
  void SetEventContext(Analytics::AnalyticsObject& item) const;

  Services _services;
  std::string _remoteSettingsData;
  REMOTE_FILE_SOURCE _source = REMOTE_FILE_SOURCE::NONE;
  std::shared_ptr<const SegmentationFile> _segmentationFile;
  Issues _issues;
};

}  // namespace Tarnic::RemoteSettings
