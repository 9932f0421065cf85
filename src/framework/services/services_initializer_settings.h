#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/settings_asset.h"

namespace Tarnic::ServicesManagerNS {

/// Which services the program has, and how they start.
struct ServicesInitializerSettings final : SettingsAsset {
  SETTINGS_ASSET(ServicesInitializerSettings, "TarnicServices/Core", "ServicesManager")

  bool instantiateServicesOnCreate = true;
  bool initializeServicesOnCreate = true;
  /// Seconds for each service; negative for no limit.
  int serviceInitTimeout = 10;
  bool failIfOneServiceFails = false;
  /// Full type names, in the order of creation.
  std::optional<std::vector<std::string>> registeredServices;

  JSON_FIELDS(instantiateServicesOnCreate, initializeServicesOnCreate, serviceInitTimeout, failIfOneServiceFails,
              registeredServices)
};

}  // namespace Tarnic::ServicesManagerNS
