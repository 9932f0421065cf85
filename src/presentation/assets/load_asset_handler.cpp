/*
 * Holds the steps of asset loading that do not depend on the asset's type: checking the address,
 * settling a finished load and finding a key's location.
 */
#include "presentation/assets/load_asset_handler.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "presentation/assets/releasers.h"

namespace Tarnic::AssetLoading::LoadAssetHandler::Detail {

bool CheckAddress(const std::string& address) {
  if (address.empty()) Log::Error("Address is null or empty!");
  return !address.empty();
}

void Settle(const AnyAssetHandle& handle, bool isLoaded, const std::string& address,
            const Ref<SceneObject>& requester) {
  if (!isLoaded) Log::Error(fmt::format("AddressedAssets failed loading asset at address [{}]", address));
  // Without a requester nobody would release the handle later, so even a successful load is then
  // released at once.
  if (isLoaded && requester) {
    requester->GetOrAdd<RequesterReleaser>().AddHandler(handle);
  } else {
    handle.Release();
  }
}

Task<std::string> FirstLocation(std::string key) {
  const std::vector<std::string> locations = co_await Addressed().Locate(std::move(key));
  // A key without locations gives an empty string, which `CheckAddress` refuses.
  co_return locations.empty() ? std::string() : locations.front();
}

}  // namespace Tarnic::AssetLoading::LoadAssetHandler::Detail
