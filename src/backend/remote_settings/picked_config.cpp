#include "backend/remote_settings/picked_config.h"

namespace Tarnic::RemoteSettings {
namespace {

struct CurrentPick {
  std::optional<PickedConfig> config;
};

}  // namespace

const std::optional<PickedConfig>& PickedConfig::Get(DataCacheLocalNS::DataCacheLocal& store) {
  std::optional<PickedConfig>& config = Slot<CurrentPick>().config;
  if (config) return config;
  if (const auto stored = store.GetObject<PickedConfig>(kCacheKey)) config = *stored;
  return config;
}

void PickedConfig::Set(DataCacheLocalNS::DataCacheLocal& store, const PickedConfig& config) {
  Slot<CurrentPick>().config = config;
  store.SetObject(kCacheKey, config);
}

std::string PickedConfig::ConfigId() const {
  return configType == CONFIG_TYPE::BASELINE ? baselineId : abTestId + "/" + abGroupId;
}

}  // namespace Tarnic::RemoteSettings
