/*
 * Gathers the SVG and PNG sprites of a folder into a map by file stem.
 */
#include "engine/graphics/sprite_atlas.h"

#include <filesystem>

#include "engine/io/assets.h"

namespace Engine {

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::string& folder) {
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const char* extension : {".svg", ".png"}) {
    for (const std::string& asset : Assets::List(folder, extension)) {
      // PNG files come second, so one replaces an SVG of the same stem.
      atlas->sprites[std::filesystem::path(asset).stem()] = FindSprite(asset);
    }
  }
  return atlas->sprites.empty() ? nullptr : atlas;
}

}  // namespace Engine
