/*
 * Reports an instantiation that gave no usable component.
 */
#include "presentation/assets/instantiate_asset_handler.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/numbers.h"

namespace Tarnic::AssetLoading::InstantiateAssetHandler {

void Detail::LogFailure(std::string_view address, bool hasObject, std::string_view typeName) {
  // The component is reported as not found without a test, because the caller logs only after that
  // lookup has failed; `hasObject` tells a missing instance from a missing component.
  Log::Error(fmt::format("{} failed: Valid Result? {}, Found component of type {}? False", address, BoolText(hasObject),
                         typeName));
}

}  // namespace Tarnic::AssetLoading::InstantiateAssetHandler
