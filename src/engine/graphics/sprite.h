#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// The margins of a sprite that keep their size when it is stretched, in the units of its `Size`.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A picture that widgets and world objects show: either a block of a texture, or one that is painted on demand at the
/// size it has on the screen, and so stays crisp. A sprite that is never drawn costs next to nothing.
class Sprite {
 public:
  /// Paints the picture at a width and height in pixels.
  using Painter = std::function<Image(int width, int height)>;

  /// Throws `std::out_of_range` when the block leaves the texture.
  explicit Sprite(TextureRegion region, SpriteBorder border = {}, Vec2 pivot = Vec2(0.5f));
  Sprite(Vec2 size, Painter painter, SpriteBorder border = {});

  /// A sprite of an image that is made once, when it is first drawn, and shrunk to the sizes it is shown at.
  [[nodiscard]] static std::shared_ptr<const Sprite> Shrinking(Vec2 size, std::function<Image()> makeImage);

  /// Its natural size.
  [[nodiscard]] Vec2 Size() const { return _size; }
  [[nodiscard]] const SpriteBorder& Border() const { return _border; }
  [[nodiscard]] Vec2 Pivot() const { return _pivot; }

  /// Its pixels, for drawing the whole picture about this large on the screen. Ask only when really drawing.
  [[nodiscard]] const TextureRegion& Region(Vec2 screenPixels) const;
  /// Its pixels at its natural size.
  [[nodiscard]] const TextureRegion& Region() const { return Region(_size); }

 private:
  Vec2 _size;
  SpriteBorder _border;
  Vec2 _pivot{0.5f};
  Painter _painter;
  TextureRegion _fixed;
  mutable std::map<int, TextureRegion> _paintedByLongSide;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// The sprite of an SVG or PNG asset, such as "icons/coin.svg", read once. Throws when it is missing or malformed.
[[nodiscard]] SpritePtr FindSprite(const std::string& assetPath);

}  // namespace Engine
