/*
 * Loads sprites from packaged files and keeps each by its path. An SVG keeps its text and is
 * rasterised anew for each painted size, while a PNG is decoded on loading and only scaled down.
 */
#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/io/assets.h"

namespace Engine {
namespace {

struct LoadedSprites {
  std::map<std::string, SpritePtr> byPath;
};

glm::ivec2 NaturalSize(std::string_view document) {
  // Without a stated size the document is drawn once just to measure it.
  if (const std::optional<glm::ivec2> stated = StatedSvgSize(document)) return *stated;
  const Image drawn = RasteriseSvg(document);
  return {drawn.Width(), drawn.Height()};
}

SpritePtr FromSvg(std::string document) {
  const Vec2 size(NaturalSize(document));
  return std::make_shared<Sprite>(
      size, [document = std::move(document)](int width, int height) { return RasteriseSvg(document, width, height); });
}

SpritePtr FromPng(const std::string& bytes) {
  Image image = DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  const Vec2 size(image.Width(), image.Height());
  return Sprite::Shrinking(size, [image = std::move(image)] { return image; });
}

SpritePtr Load(const std::string& assetPath) {
  // A missing asset throws here, outside the try, with an error that already names the path.
  std::string bytes = Assets::ReadBytes(assetPath);
  try {
    return assetPath.ends_with(".svg") ? FromSvg(std::move(bytes)) : FromPng(bytes);
  } catch (const std::runtime_error& error) {
    throw FatalError(fmt::format("{}: {}", assetPath, error.what()));
  }
}

}  // namespace

SpritePtr FindSprite(const std::string& assetPath) {
  // The entry is null until loading succeeds, so after an exception the next call tries again.
  SpritePtr& sprite = Slot<LoadedSprites>().byPath[assetPath];
  if (!sprite) sprite = Load(assetPath);
  return sprite;
}

}  // namespace Engine
