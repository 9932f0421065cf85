#pragma once

#include "presentation/assets/instantiate_asset_handler.h"
#include "presentation/assets/load_asset_handler.h"

/// What other packages need of addressed assets, under one name.
namespace Tarnic::AssetLoading::AddressedAssetsUtility {

using InstantiateAssetHandler::InstantiateAssetAsync;
using LoadAssetHandler::LoadAsset;

}  // namespace Tarnic::AssetLoading::AddressedAssetsUtility
