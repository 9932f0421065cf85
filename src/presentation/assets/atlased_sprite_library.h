#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "presentation/assets/load_asset_handler.h"

namespace Tarnic::AssetLoading {

struct AtlasedSpriteReferenceEntry {
  std::string key;
  std::string spriteAddress;

  JSON_FIELDS(key, spriteAddress)
};

/// An asset that maps keys to the addresses of sprites.
struct AtlasedSpriteLibrary {
  /// The first entry of that key, or else the default.
  [[nodiscard]] const std::string& GetSpriteAddress(std::string_view key) const;

  // The sprite stays loaded for as long as the requester exists.
  void LoadSprite(std::string_view key, const Ref<SceneObject>& requester, AssetCallback<Sprite> onLoaded) const;
  Task<SpritePtr> LoadSpriteAsync(std::string_view key, const Ref<SceneObject>& requester) const;

  /// Sprite to be loaded in case an invalid key is requested.
  AtlasedSpriteReferenceEntry defaultMissingSprite;
  std::vector<AtlasedSpriteReferenceEntry> sprites;

  JSON_FIELDS(defaultMissingSprite, sprites)
};

}  // namespace Tarnic::AssetLoading
