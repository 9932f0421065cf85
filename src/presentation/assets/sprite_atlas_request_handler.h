#pragma once

namespace Tarnic::AssetLoading::SpriteAtlasRequestHandler {

/// From now on, answers each request for a sprite atlas with the one at that address, which then stays loaded.
void Initialize();

}  // namespace Tarnic::AssetLoading::SpriteAtlasRequestHandler
