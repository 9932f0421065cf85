#pragma once

#include <typeindex>
#include <vector>

#include "framework/services/services_manager.h"

namespace Tarnic::ServicesManagerNS {

/// Every registered service once, each after its dependencies and otherwise in list order, with the attribution bridge
/// as early as it can be. A missing dependency and a cycle are logged.
[[nodiscard]] std::vector<ServiceWrapper*> InitializationOrder(const ServicesManager& registry);

/// The wrapper of one of `dependent`'s dependencies; null, with an error, when that is not registered.
[[nodiscard]] ServiceWrapper* FindDependency(const ServiceWrapper& dependent, std::type_index dependency);

}  // namespace Tarnic::ServicesManagerNS
