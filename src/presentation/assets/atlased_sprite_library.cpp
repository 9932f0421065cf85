/*
 * Turns a key into a sprite address and leaves the loading to the general asset loader, so an
 * unknown key goes on to load the default sprite.
 */
#include "presentation/assets/atlased_sprite_library.h"

#include <algorithm>

namespace Tarnic::AssetLoading {

const std::string& AtlasedSpriteLibrary::GetSpriteAddress(std::string_view key) const {
  const auto entry = std::ranges::find(sprites, key, &AtlasedSpriteReferenceEntry::key);
  // The reference points into the library itself, so it holds only while the entries stay
  // unchanged.
  return (entry == sprites.end() ? defaultMissingSprite : *entry).spriteAddress;
}

void AtlasedSpriteLibrary::LoadSprite(std::string_view key, const Ref<SceneObject>& requester,
                                      AssetCallback<Sprite> onLoaded) const {
  LoadAssetHandler::LoadAsset<Sprite>(GetSpriteAddress(key), requester, std::move(onLoaded));
}

Task<SpritePtr> AtlasedSpriteLibrary::LoadSpriteAsync(std::string_view key, const Ref<SceneObject>& requester) const {
  return LoadAssetHandler::LoadAssetAsync<Sprite>(GetSpriteAddress(key), requester);
}

}  // namespace Tarnic::AssetLoading
