#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/image.h"

namespace Engine {

/// An image that can be drawn, with bilinear filtering. It lives in memory and reaches the graphics device only when a
/// frame first uses it. Keep it in a `std::shared_ptr`.
class Texture {
 public:
  explicit Texture(Image image);
  /// All transparent, such as an atlas page before anything is put on it. Only what is put on it later goes to the
  /// device, which spares a frame the upload of a whole page of nothing.
  [[nodiscard]] static std::shared_ptr<Texture> Transparent(glm::ivec2 size);

  [[nodiscard]] int Width() const { return _image.Width(); }
  [[nodiscard]] int Height() const { return _image.Height(); }
  [[nodiscard]] const Image& Contents() const { return _image; }

  /// Replaces the block whose top left corner is at `x`, `y`.
  void Update(const Image& block, int x, int y);
  /// Replaces the whole image, at any size.
  void Replace(Image image);

  /// For the renderer: a block around all that changed since it last asked.
  [[nodiscard]] PixelRect TakeChanges() const;
  /// Whether all that has not changed is transparent.
  [[nodiscard]] bool StartedTransparent() const { return _startedTransparent; }

 private:
  Image _image;
  mutable PixelRect _changed;
  bool _startedTransparent = false;
};

/// A block of a texture. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
struct TextureRegion {
  std::shared_ptr<const Texture> texture;
  PixelRect area;

  /// The texture coordinate of a point of the block, given from (0, 0) at its bottom left to (1, 1) at its top right.
  [[nodiscard]] Vec2 Uv(Vec2 point) const;
};

}  // namespace Engine
