#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/remote_settings/segmentation/module_config_tuple.h"
#include "storage/data_cache_local.h"

namespace Tarnic::RemoteSettings {

enum class CONFIG_TYPE { NONE, BASELINE, AB_TEST };
ENUM_NAMES(CONFIG_TYPE, NONE, BASELINE, AB_TEST)

/// The baseline or A/B group whose document was last obtained.
struct PickedConfig {
  static constexpr std::string_view kCacheKey = "RemoteSettingsPickedConfig";

  CONFIG_TYPE configType = CONFIG_TYPE::NONE;
  std::string baselineId;
  std::string abTestId;
  std::string abGroupId;
  /// The key of the document's `CachedRemoteFile`.
  std::string localCacheKey;
  std::string remoteUrl;
  std::string etag;
  std::vector<ModuleConfigTuple> moduleConfigTuples;

  /// This run's pick, else the stored one, else nothing.
  [[nodiscard]] static const std::optional<PickedConfig>& Get(DataCacheLocalNS::DataCacheLocal& store);
  static void Set(DataCacheLocalNS::DataCacheLocal& store, const PickedConfig& config);

  [[nodiscard]] std::string ConfigTypeString() const { return EnumName(configType); }
  [[nodiscard]] std::string ConfigId() const;

  JSON_FIELDS(configType, baselineId, abTestId, abGroupId, localCacheKey, remoteUrl, etag, moduleConfigTuples)
};

}  // namespace Tarnic::RemoteSettings
