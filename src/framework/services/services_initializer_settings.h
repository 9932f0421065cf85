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
  /// Lets an overlay put other services, or none, in the place of a listed one without repeating the whole list.
  OrderedMap<std::string, std::vector<std::string>> replacedServices;

  JSON_FIELDS(instantiateServicesOnCreate, initializeServicesOnCreate, serviceInitTimeout, failIfOneServiceFails,
              registeredServices, replacedServices)
};

}  // namespace Tarnic::ServicesManagerNS
