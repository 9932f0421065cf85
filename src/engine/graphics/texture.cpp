/*
 * Keeps an image in memory with one rectangle that grows around its changes until they are taken.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

PixelRect Around(PixelRect a, PixelRect b) {
  // An empty block must not count, or its corner would stretch the result.
  if (a.IsEmpty()) return b;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Image image) : _image(std::move(image)) {}

std::shared_ptr<Texture> Texture::Transparent(glm::ivec2 size) {
  auto texture = std::make_shared<Texture>(Image(size.x, size.y));
  texture->_startedTransparent = true;
  return texture;
}

void Texture::Update(const Image& block, int x, int y) {
  _image.Paste(block, x, y);
  _changed = Around(_changed, {x, y, block.Width(), block.Height()});
}

void Texture::Replace(Image image) {
  _image = std::move(image);
  _changed = _image.Area();
  // The new image may be opaque anywhere, so untouched pixels can no longer be taken as
  // transparent.
  _startedTransparent = false;
}

PixelRect Texture::TakeChanges() const { return std::exchange(_changed, {}); }

Vec2 TextureRegion::Uv(Vec2 point) const {
  // The vertical axis is flipped: in an area at (10, 20) of 30 by 40, point (0, 0) is pixel (10,
  // 60).
  const Vec2 pixel = Vec2(area.x, area.y) + Vec2(point.x, 1 - point.y) * Vec2(area.width, area.height);
  return pixel / Vec2(texture->Width(), texture->Height());
}

}  // namespace Engine
