/*
 * Turns a sprite and its size on the screen into a block of texture. A fixed sprite answers with
 * the region it was made from. A painted one rounds the wanted size to a step, paints at that size
 * on first use and keeps the region by its long side, so later calls for the same step do not
 * paint again.
 */
#include "engine/graphics/sprite.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/slot.h"
#include "engine/graphics/texture_atlas.h"

namespace Engine {
namespace {

constexpr float kSmallestSide = 12;
constexpr float kLargestSide = 2048;
/// A sprite is painted at a few sizes only, so that one that grows or shrinks does not flood the atlas.
constexpr float kSizesPerDoubling = 4;

int PaintedSide(float wantedSide) {
  // The step is rounded up: a side of 100 has a log2 of 6.64, times 4 is 26.6, so step 27 and a
  // painting of 2^6.75, or 108 pixels.
  const float step = std::ceil(std::log2(std::clamp(wantedSide, kSmallestSide, kLargestSide)) * kSizesPerDoubling);
  return static_cast<int>(std::lround(std::exp2(step / kSizesPerDoubling)));
}

}  // namespace

Sprite::Sprite(TextureRegion region, SpriteBorder border, Vec2 pivot)
    : _size(region.area.width, region.area.height), _border(border), _pivot(pivot), _fixed(std::move(region)) {
  if (!_fixed.texture || !_fixed.texture->Contents().Contains(_fixed.area)) {
    throw std::out_of_range("A sprite must lie within its texture");
  }
}

Sprite::Sprite(Vec2 size, Painter painter, SpriteBorder border)
    : _size(size), _border(border), _painter(std::move(painter)) {}

SpritePtr Sprite::Shrinking(Vec2 size, std::function<Image()> makeImage) {
  return std::make_shared<Sprite>(size,
                                  [makeImage = std::move(makeImage), image = Image()](int width, int height) mutable {
                                    // An empty image means not made yet; the lambda is mutable so
                                    // that it can keep the result.
                                    if (image.Area().IsEmpty()) image = makeImage();
                                    // It is not enlarged: at its own width or more, the image is
                                    // returned as it is.
                                    return width < image.Width() ? image.Resized(width, height) : image;
                                  });
}

const TextureRegion& Sprite::Region(Vec2 screenPixels) const {
  if (!_painter) return _fixed;

  const float longSide = std::max(_size.x, _size.y);
  const Vec2 zoom = glm::abs(screenPixels) / _size;
  const int side = PaintedSide(longSide * std::max(zoom.x, zoom.y));

  // References into a std::map survive later insertions, so a region handed out stays valid while
  // other sizes are painted.
  TextureRegion& region = _paintedByLongSide[side];
  if (!region.texture) {
    // The short side follows in proportion: 100 by 40 at side 108 becomes 108 by 43. A very thin
    // sprite still gets one pixel.
    const glm::ivec2 pixels = glm::max(glm::round(_size * static_cast<float>(side) / longSide), 1.0f);
    region = Slot<TextureAtlas>().Add(_painter(pixels.x, pixels.y));
  }
  return region;
}

}  // namespace Engine
