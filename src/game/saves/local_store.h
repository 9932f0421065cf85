#pragma once

#include "framework/prelude.h"

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Vantoly {

/// The store that holds the player's progress. Throws when the services do not include it.
[[nodiscard]] Tarnic::DataCacheLocalNS::DataCacheLocal& LocalStore();

}  // namespace Vantoly
