#include "presentation/assets/instantiate_asset_handler.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Tarnic::AssetLoading::InstantiateAssetHandler {

void Detail::LogFailure(std::string_view address, bool hasObject, std::string_view typeName) {
  Log::Error(fmt::format("{} failed: Valid Result? {}, Found component of type {}? False", address,
                         hasObject ? "True" : "False", typeName));
}

}  // namespace Tarnic::AssetLoading::InstantiateAssetHandler
